#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// The stand-in for an oven's USB file: a header line, the kind ("recipeset" or "systemdata"),
// the SHA-256 of the password, and the content as base64 JSON. Only the fake back-end reads it.
class UsbFile {
public:
    // The password of every USB file the fake back-end hands out.
    static constexpr auto demoPassword = "1234";

    enum class Failure { None, Unreadable, WrongPassword };

    static QByteArray encode(const QString& kind, const QString& password,
                             const QJsonObject& content);
    // The content when the file is of that kind and the password fits.
    static std::optional<QJsonObject> decode(const QByteArray& file, const QString& kind,
                                             const QString& password, Failure* failure);
};
