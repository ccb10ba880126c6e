#include "screenshot.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace screenshot {

bool save(QWidget* widget, const QString& name) {
    const QString folder = qEnvironmentVariable("KMV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return true;
    if (!QDir().mkpath(folder))
        return false;
    return widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace screenshot
