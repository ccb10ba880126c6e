#pragma once

#include "core/features/oven_communication/native/oven_bridge.h"

// The oven library behind the bridge's process-wide send operations and answer streams.
class NativeOvenBridge : public OvenBridge {
    Q_OBJECT
public:
    // Subscribes to the connection, oven and disconnection answers, in that order.
    explicit NativeOvenBridge(QObject* parent = nullptr);

    std::optional<QString> send(const oven_communication::ConnectOvenData& message) override;
    std::optional<QString> send(const oven_communication::DisconnectOvenData& message) override;
    std::optional<QString> send(const oven_communication::OvenInputData& message) override;
};
