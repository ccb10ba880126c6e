/*
 * Watches one widget through an event filter and, at its first paint event, stops watching and
 * queues the callback.
 */
#include "ui/shared/utils/first_frame_watcher.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

FirstFrameWatcher::FirstFrameWatcher(QWidget* widget, QObject* receiver,
                                     std::function<void()> afterFirstFrame)
    : QObject(receiver)
    , m_widget(widget)
    , m_afterFirstFrame(std::move(afterFirstFrame)) {
    m_widget->installEventFilter(this);
}

bool FirstFrameWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_widget && event->type() == QEvent::Paint) {
        // The filter sees the event before the widget paints, hence the zero timer below. Removing
        // the filter first keeps a second paint from queuing another call.
        m_widget->removeEventFilter(this);
        // Once the frame has been painted.
        QTimer::singleShot(0, parent(), m_afterFirstFrame);
    }
    return QObject::eventFilter(watched, event);
}
