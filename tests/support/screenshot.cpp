/*
 * Grabs widgets into PNG files, with saveImage() as the one place that writes. Without the folder
 * variable the savers answer true and write nothing, so a test can check their result either way.
 */
#include "screenshot.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include <algorithm>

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

bool saveWithDialog(QWidget* window, QWidget* dialog, const QString& name) {
    if (qEnvironmentVariable("KMV_SCREENSHOT_DIR").isEmpty())
        return true;
    QPixmap picture = window->grab();
    QPainter painter(&picture);
    // Both positions are on the screen, so their difference places the dialog within the window: a
    // window at (100, 50) and a dialog at (300, 200) give (200, 150).
    painter.drawPixmap(dialog->geometry().topLeft() - window->geometry().topLeft(), dialog->grab());
    painter.end();
    return saveImage(picture.toImage(), name);
}

// A visible scroll bar means the text does not fit yet. Boxes are searched anew at each poll, so
// one that appears later counts too.
bool awaitErrorBoxGrown(const QWidget* dialog) {
    return QTest::qWaitFor([dialog] {
        const auto boxes = dialog->findChildren<QScrollArea*>("dialogContentErrorScroll");
        return std::any_of(boxes.cbegin(), boxes.cend(), [](const QScrollArea* box) {
            return box->isVisible() && !box->verticalScrollBar()->isVisible();
        });
    });
}

} // namespace screenshot
