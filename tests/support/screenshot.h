#pragma once

#include <QString>

class QImage;
class QWidget;

// Pictures of screens for a person to look at: written only when KMV_SCREENSHOT_DIR names a
// folder, so the suite itself leaves nothing behind.
namespace screenshot {

// Grabs widget as it is now into <KMV_SCREENSHOT_DIR>/<name>.png; false when writing failed.
bool save(QWidget* widget, const QString& name);
// The same for a picture composed by the test, such as a screen with a drag over it.
bool saveImage(const QImage& image, const QString& name);
// The window with the dialog over it, as the user sees them: a dialog is a window of its own,
// which the window's grab leaves out.
bool saveWithDialog(QWidget* window, QWidget* dialog, const QString& name);
// Waits until the error box that a dialog shows has grown to its text, one layout pass after
// it appeared, so that a picture shows it as the user does; false while it still scrolls.
bool awaitErrorBoxGrown(const QWidget* dialog);

} // namespace screenshot
