#include "core/features/oven_communication/native/native_oven_bridge.h"

#include "core/features/oven_communication/native/native_bridge.h"

namespace oc = oven_communication;

NativeOvenBridge::NativeOvenBridge(QObject* parent)
    : OvenBridge(parent) {
    nativeSignalStream<oc::ConnectOvenOutputData>().subscribe(
        this, [this](const NativeSignal<oc::ConnectOvenOutputData>& record) {
            emit connectOvenOutputData(record.message);
        });
    nativeSignalStream<oc::OvenOutputData>().subscribe(
        this, [this](const NativeSignal<oc::OvenOutputData>& record) {
            emit ovenOutputData(record.message);
        });
    nativeSignalStream<oc::DisconnectOvenOutputData>().subscribe(
        this, [this](const NativeSignal<oc::DisconnectOvenOutputData>& record) {
            emit disconnectOvenOutputData(record.message);
        });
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
