/*
 * Signals when a widget's layout turns mobile or back, by filtering events of the widget and of
 * its window. Show and ParentChange can bring another window, so the filter moves there before the
 * mode is rechecked.
 */
#include "ui/shared/build_context_extensions/layout_mode_watcher.h"

#include "ui/shared/build_context_extensions/theme_getter.h"

#include <QEvent>
#include <QWidget>

LayoutModeWatcher::LayoutModeWatcher(QWidget* element)
    : QObject(element)
    , m_element(element)
    , m_isMobile(ThemeGetter::isMobile(element)) {
    element->installEventFilter(this);
    watchWindow();
}

bool LayoutModeWatcher::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == m_element && (type == QEvent::ParentChange || type == QEvent::Show)) {
        watchWindow();
        recheck();
    } else if (watched == m_window && type == QEvent::Resize) {
        recheck();
    }
    return QObject::eventFilter(watched, event);
}

void LayoutModeWatcher::watchWindow() {
    QWidget* window = m_element->window();
    if (window == m_window)
        return;
    // When the element is its own window, its filter must stay: Show and ParentChange arrive
    // through it.
    if (m_window && m_window != m_element)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window != m_element)
        window->installEventFilter(this);
}

void LayoutModeWatcher::recheck() {
    const bool mobile = ThemeGetter::isMobile(m_element);
    if (mobile == m_isMobile)
        return;
    // Stored before the signal, so a slot that causes another recheck does not emit the same
    // change twice.
    m_isMobile = mobile;
    emit layoutModeChanged(mobile);
}
