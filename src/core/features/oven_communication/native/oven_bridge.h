#pragma once

#include "oven_communication.pb.h"

#include <QObject>
#include <QString>

#include <optional>

// What a transfer needs of the oven library: hand it a message, hear its answers. The native
// library stands behind it in the application; tests put a scripted one in its place.
class OvenBridge : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // nullopt once the library has taken the message, else why it was not handed over.
    virtual std::optional<QString> send(const oven_communication::ConnectOvenData& message) = 0;
    virtual std::optional<QString> send(const oven_communication::DisconnectOvenData& message) = 0;
    virtual std::optional<QString> send(const oven_communication::OvenInputData& message) = 0;

signals:
    // Each answer arrives in a turn of the event loop of its own, in the order the library gave
    // them; only those given before the first bridge existed share one.
    void connectOvenOutputData(const oven_communication::ConnectOvenOutputData& answer);
    void ovenOutputData(const oven_communication::OvenOutputData& answer);
    void disconnectOvenOutputData(const oven_communication::DisconnectOvenOutputData& answer);
};
