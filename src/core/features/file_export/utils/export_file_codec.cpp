#include "core/features/file_export/utils/export_file_codec.h"

#include "core/configs/environment_config.h"
#include "core/data/convertors/json_object_in_pieces.h"
#include "core/foundation/crypto/base64_text.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringDecoder>

namespace {
constexpr qsizetype bytesPerMegabyte = qsizetype(1024) * 1024;
using Decoded = Outcome<QJsonObject>;

bool isUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

Outcome<QByteArray> fromBase64(const QByteArray& file) {
    // A line break that an editor added at the end is no reason to refuse the file.
    std::optional<QByteArray> decoded = base64_text::decode(file.trimmed());
    if (decoded)
        return Outcome<QByteArray>::success(std::move(*decoded));
    return Outcome<QByteArray>::failure(isUtf8(file)
                                            ? QStringLiteral("The file is not base64 text")
                                            : QStringLiteral("The file is not UTF-8 text"));
}

Decoded fromJsonText(const QByteArray& plain) {
    // A file's recipes come first and make up nearly all of it.
    if (std::optional<QJsonObject> object =
            json_in_pieces::parseObject(plain, QLatin1StringView("recipes")))
        return Decoded::success(std::move(*object));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(plain, &error);
    // The parser checks the UTF-8 of texts; what else it refuses may be bad UTF-8 too.
    const bool failed = error.error != QJsonParseError::NoError;
    if (failed && (error.error == QJsonParseError::IllegalUTF8String || !isUtf8(plain)))
        return Decoded::failure(QStringLiteral("The decrypted data is not UTF-8 text"));
    if (failed) {
        return Decoded::failure(QStringLiteral("The decrypted data is not JSON: %1 at %2")
                                    .arg(error.errorString())
                                    .arg(error.offset));
    }
    if (!document.isObject())
        return Decoded::failure(QStringLiteral("The decrypted data is not a JSON object"));
    return Decoded::success(document.object());
}
} // namespace

Outcome<AesCbcCipher> ExportFileCodec::configuredCipher() {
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

qsizetype ExportFileCodec::fileSizeOf(qsizetype plainSize) {
    const qsizetype block = 16;
    const qsizetype encrypted = (plainSize / block + 1) * block; // PKCS7 adds 1 to 16 bytes
    return (encrypted + 2) / 3 * 4;
}

Outcome<QByteArray> ExportFileCodec::encode(const ExportFileContent& content,
                                            const AesCbcCipher& cipher) {
    QByteArray plain = content.toJsonText();
    // A file the import would refuse is not written.
    if (fileSizeOf(plain.size()) > largestFile) {
        return Outcome<QByteArray>::failure(
            QStringLiteral("The export would be larger than %1 MB, more than an import reads")
                .arg(largestFile / bytesPerMegabyte));
    }
    Outcome<QByteArray> encrypted = cipher.encrypt(std::move(plain));
    if (!encrypted.ok())
        return encrypted;
    return Outcome<QByteArray>::success(base64_text::encode(*encrypted.value));
}

Decoded ExportFileCodec::decode(const QByteArray& file, const AesCbcCipher& cipher) {
    if (file.size() > largestFile) {
        return Decoded::failure(
            QStringLiteral("The file is larger than %1 MB").arg(largestFile / bytesPerMegabyte));
    }
    Outcome<QByteArray> encrypted = fromBase64(file);
    if (!encrypted.ok())
        return Decoded::failure(encrypted.error);
    const Outcome<QByteArray> plain = cipher.decrypt(std::move(*encrypted.value));
    if (!plain.ok())
        return Decoded::failure(plain.error);
    return fromJsonText(*plain.value);
}
