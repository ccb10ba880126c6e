#include "core/features/oven_communication/cubit/oven_communication_cubit.h"

#include "core/features/oven_communication/native/native_bridge.h"

#include <QMetaObject>

using oven_communication::ConnectOvenOutputData;
using oven_communication::DisconnectOvenOutputData;
using oven_communication::OvenOutputData;

OvenCommunicationCubit::OvenCommunicationCubit(QObject* parent)
    : Cubit(OvenCommunicationState{}, parent) {
    nativeSignalStream<ConnectOvenOutputData>().subscribe(
        this, [this](const NativeSignal<ConnectOvenOutputData>& reply) {
            handleConnectionAnswer(reply.message);
        });
    nativeSignalStream<OvenOutputData>().subscribe(
        this,
        [this](const NativeSignal<OvenOutputData>& reply) { handleOvenAnswer(reply.message); });
    nativeSignalStream<DisconnectOvenOutputData>().subscribe(
        this, [this](const NativeSignal<DisconnectOvenOutputData>& reply) {
            handleDisconnectionAnswer(reply.message);
        });
}

void OvenCommunicationCubit::publishUserEvent(UserEvent event) {
    // Queued, so listeners never run inside the operation that published the event.
    QMetaObject::invokeMethod(
        this, [this, event = std::move(event)] { emit userEventPublished(event); },
        Qt::QueuedConnection);
}

void OvenCommunicationCubit::handleConnectionAnswer(const ConnectOvenOutputData& answer) {
    Q_UNUSED(answer);
}

void OvenCommunicationCubit::handleOvenAnswer(const OvenOutputData& answer) {
    Q_UNUSED(answer);
}

void OvenCommunicationCubit::handleDisconnectionAnswer(const DisconnectOvenOutputData& answer) {
    Q_UNUSED(answer);
}
