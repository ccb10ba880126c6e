/*
 * Waits for the window's first frame and then looks up the transfer holder in the scope.
 */
#include "ui/app/view/oven_communication_listener.h"

#include "core/app/app_scope.h"
#include "ui/shared/utils/first_frame_watcher.h"

#include <QWidget>

OvenCommunicationListener::OvenCommunicationListener(AppScope& scope, QWidget* window)
    : QObject(window)
    , m_scope(scope) {
    new FirstFrameWatcher(window, this, [this] { listen(); });
}

void OvenCommunicationListener::listen() {
    // Called for the lookup alone; the result is not needed.
    m_scope.ovenCommunicationCubit();
    m_listening = true;
}
