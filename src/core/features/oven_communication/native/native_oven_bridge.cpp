/*
 * Passes each message on to the process-wide bridge function for its type and returns that
 * function's error text unchanged. Objects of this class hold no connection of their own, so they
 * all share one library and one port.
 */
#include "core/features/oven_communication/native/native_oven_bridge.h"

#include "core/features/oven_communication/native/native_bridge.h"
#include "core/features/oven_communication/native/native_receive_port.h"

namespace oc = oven_communication;

NativeOvenBridge::NativeOvenBridge(QObject* parent)
    : OvenBridge(parent) {
    nativeReceivePort().attach(this);
}

std::optional<QString> NativeOvenBridge::send(const oc::ConnectOvenData& message) {
    return sendSignalToNative(message);
}

std::optional<QString> NativeOvenBridge::send(const oc::DisconnectOvenData& message) {
    return sendSignalToNative(message);
}

std::optional<QString> NativeOvenBridge::send(const oc::OvenInputData& message) {
    return sendSignalToNative(message);
}
