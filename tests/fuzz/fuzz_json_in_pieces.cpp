// The reader of long export files, which parses the leading array in pieces, against one
// QJsonDocument parse of the whole text: whatever the pieces give, the document must give as
// well. The first byte picks the piece length, so that short inputs are cut too.
#include "core/data/convertors/json_object_in_pieces.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    constexpr qsizetype longestPiece = 64;
    const qsizetype pieceBytes = 1 + data[0] % longestPiece;
    const QByteArray text =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    const std::optional<QJsonObject> inPieces =
        json_in_pieces::parseObject(text, QLatin1StringView("recipes"), pieceBytes);
    if (!inPieces)
        return 0;
    QJsonParseError error;
    const QJsonDocument whole = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !whole.isObject() || whole.object() != *inPieces)
        std::abort();
    return 0;
}
