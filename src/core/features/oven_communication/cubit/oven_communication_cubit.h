#pragma once

#include "core/data/models/user_event/user_event.h"
#include "core/features/oven_communication/cubit/state/oven_communication_state.h"
#include "core/shared/cubit.h"
#include "oven_communication.pb.h"

// Carries one recipe set or settings set at a time to an oven through the native library and
// announces every transfer that starts or ends as a user event.
class OvenCommunicationCubit : public Cubit<OvenCommunicationState> {
    Q_OBJECT
public:
    // Subscribes to the library's three kinds of answers for the holder's whole life.
    explicit OvenCommunicationCubit(QObject* parent = nullptr);

signals:
    // Each event arrives in a later turn of the event loop than the one that published it,
    // in the order published.
    void userEventPublished(const UserEvent& event);

protected:
    void publishUserEvent(UserEvent event);

private:
    void handleConnectionAnswer(const oven_communication::ConnectOvenOutputData& answer);
    void handleOvenAnswer(const oven_communication::OvenOutputData& answer);
    void handleDisconnectionAnswer(const oven_communication::DisconnectOvenOutputData& answer);
};
