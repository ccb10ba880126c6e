/*
 * Converts export content to an encrypted base64 file and back to a JSON object. Writing runs
 * through encode: JSON text, size check, encryption, base64. Reading takes two calls, decrypt for
 * the plain bytes and then parsed for the object. Both directions take a cipher such as
 * configuredCipher builds, and each failing step ends the work with its reason in the Outcome.
 */
#include "core/features/file_export/utils/export_file_codec.h"

#include "core/configs/environment_config.h"
#include "core/foundation/crypto/base64_text.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringDecoder>

namespace {
constexpr qsizetype bytesPerMegabyte = qsizetype(1024) * 1024;

bool isUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

// When decoding fails, the UTF-8 test only chooses which of the two reasons is given; the file is
// refused either way.
Outcome<QByteArray> fromBase64(const QByteArray& file) {
    // A line break that an editor added at the end is no reason to refuse the file.
    std::optional<QByteArray> decoded = base64_text::decode(file.trimmed());
    if (decoded)
        return Outcome<QByteArray>::success(std::move(*decoded));
    return Outcome<QByteArray>::failure(isUtf8(file)
                                            ? QStringLiteral("The file is not base64 text")
                                            : QStringLiteral("The file is not UTF-8 text"));
}
} // namespace

Outcome<AesCbcCipher> ExportFileCodec::configuredCipher() {
    // The key is looked up before the IV, so if both fail the key's error is the one reported. The
    // UTF-8 bytes of both texts go to the cipher as they are, with no hex or base64 decoding.
    const Outcome<QString> key =
        EnvironmentConfig::registeredValue(QLatin1String(EnvironmentConfig::encryptionKeyName));
    if (!key.ok())
        return Outcome<AesCbcCipher>::failure(key.error);
    const Outcome<QString> iv =
        EnvironmentConfig::registeredValue(QLatin1String(EnvironmentConfig::encryptionIvName));
    if (!iv.ok())
        return Outcome<AesCbcCipher>::failure(iv.error);
    return AesCbcCipher::create(key.value->toUtf8(), iv.value->toUtf8());
}

// Computes the size of the base64 file before anything is encrypted. 15 plain bytes pad to 16 and
// give 24 characters; 16 bytes gain a whole padding block, so 32 give 44.
qsizetype ExportFileCodec::fileSizeOf(qsizetype plainSize) {
    const qsizetype block = 16;
    const qsizetype encrypted = (plainSize / block + 1) * block; // PKCS7 adds 1 to 16 bytes
    return (encrypted + 2) / 3 * 4;
}

Outcome<QByteArray> ExportFileCodec::encode(const ExportFileContent& content,
                                            const AesCbcCipher& cipher,
                                            const AppLocalizations& texts) {
    QByteArray plain = content.toJsonText();
    // A file the import would refuse is not written.
    if (fileSizeOf(plain.size()) > largestFile) {
        return Outcome<QByteArray>::failure(
            texts.exportTooLarge(QString::number(largestFile / bytesPerMegabyte)));
    }
    Outcome<QByteArray> encrypted = cipher.encrypt(std::move(plain));
    if (!encrypted.ok())
        return encrypted;
    return Outcome<QByteArray>::success(base64_text::encode(*encrypted.value));
}

Outcome<QByteArray> ExportFileCodec::decrypt(const QByteArray& file, const AesCbcCipher& cipher) {
    // The size is tested on the file as given, before trimming and decoding, so line breaks at its
    // end count too.
    if (file.size() > largestFile) {
        return Outcome<QByteArray>::failure(
            QStringLiteral("The file is larger than %1 MB").arg(largestFile / bytesPerMegabyte));
    }
    Outcome<QByteArray> encrypted = fromBase64(file);
    if (!encrypted.ok())
        return encrypted;
    return cipher.decrypt(std::move(*encrypted.value));
}

Outcome<QJsonObject> ExportFileCodec::parsed(const QByteArray& plain) {
    using Parsed = Outcome<QJsonObject>;
    // Determined ahead of the size test because both the size refusal and the parse refusal choose
    // their words by it.
    const bool utf8 = isUtf8(plain);
    if (plain.size() > largestParsedText) {
        return Parsed::failure(utf8 ? QStringLiteral("The decrypted data is not JSON as this "
                                                     "application writes it")
                                    : QStringLiteral("The decrypted data is not UTF-8 text"));
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(plain, &error);
    // The parser checks the UTF-8 of texts; what else it refuses may be bad UTF-8 too.
    const bool failed = error.error != QJsonParseError::NoError;
    // The parser may stop at another error before it reaches the bad bytes, so the separate UTF-8
    // test also leads to this message.
    if (failed && (error.error == QJsonParseError::IllegalUTF8String || !utf8))
        return Parsed::failure(QStringLiteral("The decrypted data is not UTF-8 text"));
    if (failed) {
        return Parsed::failure(QStringLiteral("The decrypted data is not JSON: %1 at %2")
                                   .arg(error.errorString())
                                   .arg(error.offset));
    }
    // Valid JSON with an array at the top level gets this far and is refused here.
    if (!document.isObject())
        return Parsed::failure(notAnObject().message);
    return Parsed::success(document.object());
}

JsonError ExportFileCodec::notAnObject() {
    return JsonError{QStringLiteral("The decrypted data is not a JSON object")};
}
