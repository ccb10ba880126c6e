#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The six oven messages in their wire form (package "oven_communication"), read and written
// without the generated code, so that the generated message classes stay the application's.
namespace hub_messages {
struct ConnectOvenData {
    QString url;
    qint32 connectionId = 0;
};

std::optional<ConnectOvenData> decodeConnectOvenData(const QByteArray& bytes);
bool isDisconnectOvenData(const QByteArray& bytes);
// The text of an OvenInputData.
std::optional<QString> decodeOvenInputData(const QByteArray& bytes);

QByteArray encodeConnectOvenOutputData(const QString& status, qint32 connectionId);
QByteArray encodeDisconnectOvenOutputData();
QByteArray encodeOvenOutputData(qint32 status);
} // namespace hub_messages
