/*
 * Turns one raw message of the library into a typed value, chosen by its signal id. The three
 * answer ids go through one decoding template, while a log line is taken as plain text. Failures
 * become a dropped message with a reason, so the caller gets a value in every case.
 */
#include "core/features/oven_communication/native/native_message.h"

#include "core/features/oven_communication/native/native_signal_id.h"

#include <limits>

namespace {
template <typename Answer>
NativeMessage decodeAnswer(const uint8_t* bytes, intptr_t byteCount) {
    Answer answer;
    // The parser takes an int length, so a larger count has to be refused before the cast would
    // cut it.
    if (byteCount > std::numeric_limits<int>::max() ||
        !answer.ParseFromArray(bytes, int(byteCount)))
        return NativeDroppedMessage{
            QStringLiteral("Dropped a message of the oven library that does not decode as %1")
                .arg(QString::fromStdString(answer.GetTypeName()))};
    return answer;
}
} // namespace

NativeMessage decodeNativeMessage(const KmvNativeMessage& message) {
    switch (message.signalId) {
    case native_signal_id::logLine:
        // The text of a log line travels in the attachment, not in the message bytes. A negative
        // length would make Qt search for a terminating zero.
        return NativeLogLine{QString::fromUtf8(reinterpret_cast<const char*>(message.attachment),
                                               qsizetype(message.attachmentLength))};
    case native_signal_id::connectOvenOutputData:
        return decodeAnswer<oven_communication::ConnectOvenOutputData>(message.bytes,
                                                                       message.byteCount);
    case native_signal_id::disconnectOvenOutputData:
        return decodeAnswer<oven_communication::DisconnectOvenOutputData>(message.bytes,
                                                                          message.byteCount);
    case native_signal_id::ovenOutputData:
        return decodeAnswer<oven_communication::OvenOutputData>(message.bytes, message.byteCount);
    default:
        return NativeDroppedMessage{
            QStringLiteral("Dropped a message of the oven library with the unknown signal id %1")
                .arg(message.signalId)};
    }
}
