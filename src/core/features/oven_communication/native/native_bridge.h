#pragma once

#include "core/features/oven_communication/native/native_signal_stream.h"
#include "oven_communication.pb.h"

#include <QByteArray>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

// The bridge to the native oven-communication library "hub". Errors travel as text values.

// Loads the library from the program's folder, hands it the post function and the receive port,
// and starts its logic. nullopt on success, else what failed.
QCoro::Task<std::optional<QString>> initializeNativeHub();
// The same with the library taken from libraryFolder.
QCoro::Task<std::optional<QString>> initializeNativeHub(QString libraryFolder);

// Stops the library's logic and completes no sooner than 10 ms after that.
QCoro::Task<> finalizeNativeHub();

// Encode the message and hand it to the library with its signal id and an empty attachment.
// nullopt once the library's entry has returned, else why it was not called.
std::optional<QString> sendSignalToNative(const oven_communication::ConnectOvenData& message);
std::optional<QString> sendSignalToNative(const oven_communication::DisconnectOvenData& message);
std::optional<QString> sendSignalToNative(const oven_communication::OvenInputData& message);

// The stream of one kind of library answer: ConnectOvenOutputData, DisconnectOvenOutputData or
// OvenOutputData. Created at first use, it lives for the whole run.
template <typename Message>
NativeSignalStream<Message>& nativeSignalStream();

extern template NativeSignalStream<oven_communication::ConnectOvenOutputData>&
nativeSignalStream<oven_communication::ConnectOvenOutputData>();
extern template NativeSignalStream<oven_communication::DisconnectOvenOutputData>&
nativeSignalStream<oven_communication::DisconnectOvenOutputData>();
extern template NativeSignalStream<oven_communication::OvenOutputData>&
nativeSignalStream<oven_communication::OvenOutputData>();

// The receive port's handler: a log line (id -1) goes to the developer log, anything else to
// handleNativeSignal; failures are logged and the message is dropped.
void receiveNativeMessage(qint64 signalId, const QByteArray& bytes, const QByteArray& attachment);
