/*
 * Turns the raw bytes of a library message into a typed protobuf message and adds it to the stream
 * of its kind. The signal id picks the handler from a fixed table, and each handler is
 * publishDecoded for one message type. Failures come back as text for the caller to report;
 * nullopt means the message was published.
 */
#include "core/features/oven_communication/native/native_signal_handlers.h"

#include "core/features/oven_communication/native/native_bridge.h"
#include "core/features/oven_communication/native/native_signal_id.h"

#include <limits>

namespace {
template <typename Message>
std::optional<QString> publishDecoded(const QByteArray& bytes, const QByteArray&) {
    Message message;
    // ParseFromArray takes its length as an int, so a larger size is refused before the cast could
    // cut it short.
    if (bytes.size() > std::numeric_limits<int>::max() ||
        !message.ParseFromArray(bytes.constData(), int(bytes.size())))
        return QStringLiteral("Dropped a message of the oven library that does not decode as %1")
            .arg(QString::fromStdString(message.GetTypeName()));
    nativeSignalStream<Message>().add(std::move(message));
    return std::nullopt;
}
} // namespace

const QHash<qint64, NativeSignalHandler>& signalHandlers() {
    static const QHash<qint64, NativeSignalHandler> handlers{
        {NativeSignalId::connectOvenOutputData,
         &publishDecoded<oven_communication::ConnectOvenOutputData>},
        {NativeSignalId::disconnectOvenOutputData,
         &publishDecoded<oven_communication::DisconnectOvenOutputData>},
        {NativeSignalId::ovenOutputData, &publishDecoded<oven_communication::OvenOutputData>},
    };
    return handlers;
}

std::optional<QString> handleNativeSignal(qint64 signalId, const QByteArray& bytes,
                                          const QByteArray& attachment) {
    // value() gives a null function pointer for an id that is not in the table, which the next
    // check relies on.
    const NativeSignalHandler handler = signalHandlers().value(signalId);
    if (!handler)
        return QStringLiteral("Dropped a message of the oven library with the unknown signal id %1")
            .arg(signalId);
    return handler(bytes, attachment);
}
