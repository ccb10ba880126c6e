#pragma once

#include <QFuture>

class QFont;

// The first text a window lays out waits for the font database: the system's font
// configuration is read and every installed font listed, the slowest part of the first frame.
// start() has that done on the global thread pool while start-up goes on; the main thread
// then finds it done, or waits for the rest of it, and resolves the same font as it would
// alone. Needs the application object until the returned task has finished.
namespace font_warm_up {

QFuture<void> start(const QFont& font);

} // namespace font_warm_up
