#pragma once

#include "core/features/oven_communication/native/oven_bridge.h"

// The oven library behind the bridge's process-wide send operations and receive port.
class NativeOvenBridge : public OvenBridge {
    Q_OBJECT
public:
    // Hears the answers that reach the receive port from now on for as long as it lives; the
    // first one also hears those that came before it.
    explicit NativeOvenBridge(QObject* parent = nullptr);

    std::optional<QString> send(const oven_communication::ConnectOvenData& message) override;
    std::optional<QString> send(const oven_communication::DisconnectOvenData& message) override;
    std::optional<QString> send(const oven_communication::OvenInputData& message) override;
};
