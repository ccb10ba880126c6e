// The base64 reader of large files against Qt's strict one: whatever either reads, the other
// reads the same, but for the unpadded texts that only Qt takes. The writer must give what
// Qt writes, and read back to the input.
#include "core/foundation/crypto/base64_text.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));

    const std::optional<QByteArray> ours = base64_text::decode(input);
    const QByteArray::FromBase64Result qt =
        QByteArray::fromBase64Encoding(input, QByteArray::AbortOnBase64DecodingErrors);
    const bool qtRead = qt.decodingStatus == QByteArray::Base64DecodingStatus::Ok;
    if (ours && !(qtRead && *ours == qt.decoded))
        std::abort();
    if (!ours && qtRead && input.size() % 4 == 0)
        std::abort();

    const QByteArray written = base64_text::encode(input);
    if (written != input.toBase64() || base64_text::decode(written) != input)
        std::abort();
    return 0;
}
