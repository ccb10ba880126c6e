#pragma once

#include "core/data/models/export_file_content/export_file_content.h"
#include "core/foundation/crypto/aes_cbc_cipher.h"
#include "core/foundation/outcome.h"

#include <QByteArray>
#include <QJsonObject>

// The bytes of a ".kmv3" file: the base64 text (standard alphabet, padded, one line) of the
// AES-CBC ciphertext of the content's compact UTF-8 JSON text. Every file is encrypted under
// the one key and initialisation vector of the configuration; neither is stored in the file.
class ExportFileCodec {
public:
    // Larger files are refused before they are decoded.
    static constexpr qsizetype largestFile = qsizetype(256) * 1024 * 1024;

    // The cipher of ENCRYPTION_KEY and ENCRYPTION_IV of the loaded configuration.
    static Outcome<AesCbcCipher> configuredCipher();

    // The size of the file whose JSON text has plainSize bytes.
    static qsizetype fileSizeOf(qsizetype plainSize);

    // Fails when the file would be larger than largestFile, before it is encrypted.
    static Outcome<QByteArray> encode(const ExportFileContent& content, const AesCbcCipher& cipher);
    // The file's JSON object. Fails, naming the step, on a file that is too large, not base64
    // text, not decryptable under the cipher (a wrong key included), not UTF-8 or not a JSON
    // object once decrypted.
    static Outcome<QJsonObject> decode(const QByteArray& file, const AesCbcCipher& cipher);
};
