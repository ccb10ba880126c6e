#include "ui/shared/utils/unfocused_wheel_guard.h"

#include <QEvent>
#include <QWidget>

void UnfocusedWheelGuard::protect(QWidget* input) {
    new UnfocusedWheelGuard(input);
}

UnfocusedWheelGuard::UnfocusedWheelGuard(QWidget* input)
    : QObject(input) {
    // The wheel focus would be given before the guard sees the turn.
    if ((input->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
        input->setFocusPolicy(Qt::StrongFocus);
    input->installEventFilter(this);
}

// Ignored, the turn is handed on to the parents, as for any widget that does not take it.
bool UnfocusedWheelGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus())
        return false;
    event->ignore();
    return true;
}
