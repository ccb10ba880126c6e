#include "screenshot.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace screenshot {

bool saveImage(const QImage& image, const QString& name) {
    const QString folder = qEnvironmentVariable("KMV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return true;
    if (!QDir().mkpath(folder))
        return false;
    return image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

bool save(QWidget* widget, const QString& name) {
    if (qEnvironmentVariable("KMV_SCREENSHOT_DIR").isEmpty())
        return true;
    return saveImage(widget->grab().toImage(), name);
}

} // namespace screenshot
