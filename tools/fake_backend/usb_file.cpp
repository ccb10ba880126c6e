/*
 * Packs a JSON object into a four-line text and unpacks it again, refusing a text of another kind
 * or password. Both directions share the header constant and the hash helper, so they change
 * together.
 */
#include "usb_file.h"

#include <QCryptographicHash>
#include <QJsonDocument>

namespace {
const QByteArray usbFileHeader = "KMVUSB1";

QByteArray passwordHash(const QString& password) {
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256).toHex();
}

std::optional<QJsonObject> fail(UsbFile::Failure* failure, UsbFile::Failure why) {
    if (failure)
        *failure = why;
    return std::nullopt;
}
} // namespace

QByteArray UsbFile::encode(const QString& kind, const QString& password,
                           const QJsonObject& content) {
    return usbFileHeader + '\n' + kind.toUtf8() + '\n' + passwordHash(password) + '\n' +
           QJsonDocument(content).toJson(QJsonDocument::Compact).toBase64();
}

std::optional<QJsonObject> UsbFile::decode(const QByteArray& file, const QString& kind,
                                           const QString& password, Failure* failure) {
    const QList<QByteArray> lines = file.split('\n');
    // Encoding writes exactly four lines, as the base64 has no line breaks; a kind containing one
    // would give five and not decode.
    if (lines.size() != 4 || lines.at(0) != usbFileHeader || lines.at(1) != kind.toUtf8())
        return fail(failure, Failure::Unreadable);
    // Checked after the kind, so a file wrong in both respects reports Unreadable.
    if (lines.at(2) != passwordHash(password))
        return fail(failure, Failure::WrongPassword);
    const QJsonDocument content = QJsonDocument::fromJson(QByteArray::fromBase64(lines.at(3)));
    if (!content.isObject())
        return fail(failure, Failure::Unreadable);
    if (failure)
        *failure = Failure::None;
    return content.object();
}
