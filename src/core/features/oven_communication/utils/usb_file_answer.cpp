/*
 * Unwraps a file from the back-end's answer in two steps, first the JSON string and then the
 * base64 text inside it, so the answer "QUJD", quotes included, gives the bytes ABC. Each step
 * that fails ends with its own reason.
 */
#include "core/features/oven_communication/utils/usb_file_answer.h"

#include "core/data/http/http_response.h"

namespace {
Outcome<QByteArray> unreadable(const QString& reason) {
    return Outcome<QByteArray>::failure(
        QStringLiteral("The USB file from the back-end could not be read: %1").arg(reason));
}
} // namespace

Outcome<QByteArray> readUsbFileAnswer(const QString& answer) {
    if (answer.isEmpty())
        return unreadable(QStringLiteral("the answer is empty"));
    QString parseError;
    const std::optional<QJsonValue> value = decodeJsonValue(answer.toUtf8(), &parseError);
    if (!value)
        return unreadable(parseError);
    if (!value->isString())
        return unreadable(QStringLiteral("expected a JSON text"));
    // Without the abort option, characters outside the base64 alphabet would be skipped and a
    // damaged file accepted.
    const auto decoded = QByteArray::fromBase64Encoding(value->toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return unreadable(QStringLiteral("the text is not base64"));
    // An empty JSON string decodes without an error, so it needs a check of its own.
    if (decoded.decoded.isEmpty())
        return unreadable(QStringLiteral("the file is empty"));
    return Outcome<QByteArray>::success(*decoded);
}
