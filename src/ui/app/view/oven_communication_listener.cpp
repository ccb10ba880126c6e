#include "ui/app/view/oven_communication_listener.h"

#include "core/app/app_scope.h"
#include "core/features/oven_communication/cubit/oven_communication_cubit.h"
#include "core/features/user_event/cubit/user_event_cubit.h"
#include "ui/shared/utils/first_frame_watcher.h"

#include <QWidget>

OvenCommunicationListener::OvenCommunicationListener(AppScope& scope, QWidget* window)
    : QObject(window)
    , m_scope(scope) {
    new FirstFrameWatcher(window, this, [this] { subscribe(); });
}

OvenCommunicationListener::~OvenCommunicationListener() {
    disconnect(m_subscription);
}

void OvenCommunicationListener::subscribe() {
    OvenCommunicationCubit* transfers = m_scope.ovenCommunicationCubit();
    m_subscription = connect(transfers, &OvenCommunicationCubit::userEventStream, this,
                             [this](const UserEvent& event) {
                                 // Not awaited: two events may be posted at the same time.
                                 m_scope.userEventCubit()->createOne(event);
                             });
}
