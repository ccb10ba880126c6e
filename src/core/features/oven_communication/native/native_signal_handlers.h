#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

// Decodes one received message and publishes it on its kind's stream; the error text when the
// bytes do not decode.
using NativeSignalHandler = std::optional<QString> (*)(const QByteArray& bytes,
                                                       const QByteArray& attachment);

// Signal id to handler, for the messages that travel from the library to the application.
const QHash<qint64, NativeSignalHandler>& signalHandlers();

// Looks the id up in signalHandlers() and calls its handler; the error text when the id has no
// handler or the handler fails. Nothing is published then.
std::optional<QString> handleNativeSignal(qint64 signalId, const QByteArray& bytes,
                                          const QByteArray& attachment);
