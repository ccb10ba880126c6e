#include "ui/app/view/oven_communication_listener.h"

#include "core/app/app_scope.h"
#include "core/features/oven_communication/cubit/oven_communication_cubit.h"
#include "core/features/user_event/cubit/user_event_cubit.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

OvenCommunicationListener::OvenCommunicationListener(AppScope& scope, QWidget* window)
    : QObject(window)
    , m_scope(scope)
    , m_window(window) {
    m_window->installEventFilter(this);
}

OvenCommunicationListener::~OvenCommunicationListener() {
    disconnect(m_subscription);
}

bool OvenCommunicationListener::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Paint) {
        m_window->removeEventFilter(this);
        // Once the first frame has been painted.
        QTimer::singleShot(0, this, &OvenCommunicationListener::subscribe);
    }
    return QObject::eventFilter(watched, event);
}

void OvenCommunicationListener::subscribe() {
    OvenCommunicationCubit* transfers = m_scope.ovenCommunicationCubit();
    m_subscription = connect(transfers, &OvenCommunicationCubit::userEventStream, this,
                             [this](const UserEvent& event) {
                                 // Not awaited: two events may be posted at the same time.
                                 m_scope.userEventCubit()->createOne(event);
                             });
}
