#pragma once

#include "core/features/oven_communication/native/native_hub_abi.h"
#include "oven_communication.pb.h"

#include <QString>

#include <variant>

// A line of the library's own log (signal id -1), for the developer log.
struct NativeLogLine {
    QString text;
};

// A message that is dropped, and why: its id is not one the library may send, or its bytes do
// not decode as the message of that id.
struct NativeDroppedMessage {
    QString reason;
};

// What one message posted by the native library says.
using NativeMessage =
    std::variant<NativeLogLine, NativeDroppedMessage, oven_communication::ConnectOvenOutputData,
                 oven_communication::DisconnectOvenOutputData, oven_communication::OvenOutputData>;

// Decodes a well-formed message (no negative length, no missing buffer with a length) by its
// signal id. Thread-safe; it copies what it keeps, so the buffers stay the caller's.
NativeMessage decodeNativeMessage(const KmvNativeMessage& message);
