#pragma once

#include "oven_communication.pb.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class NativeReceivePort;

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

// The port the library posts its answers and log lines to. Created at first use in the main
// thread, it stays open for the whole run.
NativeReceivePort& nativeReceivePort();
