#pragma once

#include "core/data/convertors/field_list_reading.h"
#include "core/data/convertors/json_result.h"
#include "core/data/models/export_file_content/export_file_content.h"
#include "core/foundation/crypto/aes_cbc_cipher.h"
#include "core/foundation/outcome.h"
#include "core/l10n/app_localizations.h"

#include <QByteArray>
#include <QJsonObject>

// The bytes of a ".kmv3" file: the base64 text (standard alphabet, padded, one line) of the
// AES-CBC ciphertext of the content's compact UTF-8 JSON text. Every file is encrypted under
// the one key and initialisation vector of the configuration; neither is stored in the file.
class ExportFileCodec {
public:
    // Larger files are refused before they are decoded.
    static constexpr qsizetype largestFile = qsizetype(256) * 1024 * 1024;
    // A decrypted text that the records' text reader leaves to Qt's parser is parsed only up
    // to this size: a larger one this application never writes, and parsing a hostile one
    // could take gigabytes.
    static constexpr qsizetype largestParsedText = qsizetype(16) * 1024 * 1024;

    // The cipher of ENCRYPTION_KEY and ENCRYPTION_IV of the loaded configuration.
    static Outcome<AesCbcCipher> configuredCipher();

    // The size of the file whose JSON text has plainSize bytes.
    static qsizetype fileSizeOf(qsizetype plainSize);

    // Fails, in the words of texts, when the file would be larger than largestFile, before it
    // is encrypted.
    static Outcome<QByteArray> encode(const ExportFileContent& content, const AesCbcCipher& cipher,
                                      const AppLocalizations& texts);

    // The file's JSON text read into Content, the keys it does not name skipped, as answers are
    // read: straight from the text, refused at the first record that breaks a bound. Fails,
    // naming the step, on a file that is too large, not base64 text, not decryptable under the
    // cipher (a wrong key included), not UTF-8, not JSON or not an object once decrypted, and
    // with the read's error on a file whose records do not read.
    template <typename Content>
    static JsonResult<Content> decode(const QByteArray& file, const AesCbcCipher& cipher) {
        const Outcome<QByteArray> plain = decrypt(file, cipher);
        if (!plain.ok())
            return JsonError{plain.error};
        std::optional<JsonResult<Content>> read = field_list::readJsonText<Content>(*plain.value);
        if (read && !read->hasValue() && read->failure().place.isEmpty())
            return notAnObject();
        if (read)
            return std::move(*read);
        const Outcome<QJsonObject> object = parsed(*plain.value);
        if (!object.ok())
            return JsonError{object.error};
        return Content::fromJson(*object.value);
    }

private:
    static Outcome<QByteArray> decrypt(const QByteArray& file, const AesCbcCipher& cipher);
    // The text as Qt's parser reads it, where the text reader left it.
    static Outcome<QJsonObject> parsed(const QByteArray& plain);
    static JsonError notAnObject();
};
