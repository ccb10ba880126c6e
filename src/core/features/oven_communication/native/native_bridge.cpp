/*
 * Starts and stops the native oven library and hands it encoded messages. One process-wide state
 * holds the loaded library and the receive port; every entry is looked up by name in that library
 * at each call. Starting has to come first, since a send before the library is loaded returns an
 * error text. Sending serializes the message, copies it into buffers the library will own and
 * calls its send entry.
 */
#include "core/features/oven_communication/native/native_bridge.h"

#include "core/features/oven_communication/native/native_hub_abi.h"
#include "core/features/oven_communication/native/native_library.h"
#include "core/features/oven_communication/native/native_receive_port.h"
#include "core/features/oven_communication/native/native_signal_id.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QTimer>

#include <QCoro/QCoroTimer>

#include <cstdlib>
#include <cstring>

namespace {
using namespace std::chrono_literals;

constexpr auto stopGrace = 10ms;

// Everything of the bridge that lives for the process: the native side can only reach the
// application through process-wide callbacks.
struct BridgeState {
    NativeLibrary library;
    NativeReceivePort receivePort;
};

// The first caller, whichever function it comes through, creates the library holder and the port
// together.
BridgeState& bridge() {
    static BridgeState state;
    return state;
}

// Function must be given explicitly and match the entry's C signature, because the looked-up
// address is cast without a check. A result the entry returns is not passed on.
template <typename Function, typename... Args>
std::optional<QString> callEntry(const char* name, Args... args) {
    QString error;
    const auto function = bridge().library.entry<Function>(name, error);
    if (!function)
        return error;
    function(args...);
    return std::nullopt;
}

// The order matters: the post function and the port are in place before the logic starts, so it
// can post from its first moment. The first failing step ends the start, and later entries are not
// called.
std::optional<QString> startBridge(const QString& libraryFolder) {
    auto& state = bridge();
    if (auto error = state.library.load(libraryFolder))
        return error;
    if (auto error =
            callEntry<KmvHubStorePostCallback>("hub_store_post_callback", &kmvPostNativeMessage))
        return error;
    if (auto error = callEntry<KmvHubPreparePort>("hub_prepare_port",
                                                  intptr_t(state.receivePort.nativePort())))
        return error;
    return callEntry<KmvHubStartLogic>("hub_start_logic");
}

// QTimer may fire a little early; the grace period is a lower bound.
QCoro::Task<> waitUntilElapsed(QElapsedTimer clock, std::chrono::nanoseconds duration) {
    // Measures again after each timer, so an early wake-up only leads to another short wait.
    while (clock.nsecsElapsed() < duration.count()) {
        const auto remaining = duration - std::chrono::nanoseconds(clock.nsecsElapsed());
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setSingleShot(true);
        // Rounds up to whole milliseconds: 9.2 ms left becomes 10. Rounding down would turn the
        // last fraction into a timer of zero and make the loop spin.
        timer.start(std::chrono::ceil<std::chrono::milliseconds>(remaining));
        co_await timer;
    }
}

// Native buffers belong to the library once handed over; it releases them with free().
// nullopt when there is no memory (a zero-length buffer may legitimately be null).
std::optional<uint8_t*> copyToNativeBuffer(const char* data, size_t size) {
    // It has to be malloc, not new, to match the free() on the library's side.
    auto* buffer = static_cast<uint8_t*>(std::malloc(size));
    if (!buffer && size > 0)
        return std::nullopt;
    if (size > 0)
        std::memcpy(buffer, data, size);
    return buffer;
}

std::optional<QString> sendEncoded(qint64 signalId, const google::protobuf::MessageLite& message) {
    QString error;
    const auto sendSignal = bridge().library.entry<KmvHubSendSignal>("hub_send_signal", error);
    if (!sendSignal)
        return error;
    std::string bytes;
    if (!message.SerializeToString(&bytes))
        return QStringLiteral("The message %1 could not be encoded")
            .arg(QString::fromStdString(message.GetTypeName()));
    const QByteArray attachment;
    const auto bytesBuffer = copyToNativeBuffer(bytes.data(), bytes.size());
    const auto attachmentBuffer = copyToNativeBuffer(attachment.constData(), attachment.size());
    // If only one copy succeeded it is still ours and must be released here; free() ignores a null
    // pointer.
    if (!bytesBuffer || !attachmentBuffer) {
        std::free(bytesBuffer.value_or(nullptr));
        std::free(attachmentBuffer.value_or(nullptr));
        return QStringLiteral("No memory for a message of %1 bytes to the oven library")
            .arg(bytes.size());
    }
    // From this call on both buffers are the library's and must not be touched or freed here.
    sendSignal(intptr_t(signalId), *bytesBuffer, intptr_t(bytes.size()), *attachmentBuffer,
               intptr_t(attachment.size()));
    return std::nullopt;
}
} // namespace

QCoro::Task<std::optional<QString>> initializeNativeHub() {
    return initializeNativeHub(QCoreApplication::applicationDirPath());
}

QCoro::Task<std::optional<QString>> initializeNativeHub(QString libraryFolder) {
    co_return startBridge(libraryFolder);
}

// When the stop entry is missing, this only logs a warning and still waits. The wait also happens
// when no library was loaded.
QCoro::Task<> finalizeNativeHub() {
    if (bridge().library.isLoaded()) {
        if (const auto error = callEntry<KmvHubStopLogic>("hub_stop_logic"))
            qWarning().noquote() << *error;
    }
    // The clock starts after the stop entry has returned, so the time spent inside it does not
    // count towards the grace period.
    QElapsedTimer sinceStop;
    sinceStop.start();
    co_await waitUntilElapsed(sinceStop, stopGrace);
}

std::optional<QString> sendSignalToNative(const oven_communication::ConnectOvenData& message) {
    return sendEncoded(native_signal_id::connectOvenData, message);
}

std::optional<QString> sendSignalToNative(const oven_communication::DisconnectOvenData& message) {
    return sendEncoded(native_signal_id::disconnectOvenData, message);
}

std::optional<QString> sendSignalToNative(const oven_communication::OvenInputData& message) {
    return sendEncoded(native_signal_id::ovenInputData, message);
}

NativeReceivePort& nativeReceivePort() {
    return bridge().receivePort;
}
