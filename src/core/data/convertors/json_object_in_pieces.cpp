#include "core/data/convertors/json_object_in_pieces.h"

#include "core/foundation/utils/parallel_pieces.h"

#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QList>

#include <cstring>

namespace json_in_pieces {
namespace {
// Well below the parser's own limit, so that a piece never parses where the whole would not.
constexpr int deepestNesting = 512;

// Where the elements of the array that starts at text[begin] lie: the offsets of the commas
// between them, and the offset of the closing bracket. Strings are skipped to their closing
// quote, which is the first one after an even run of backslashes.
struct ArrayLayout {
    QList<qsizetype> commas;
    qsizetype end = -1;
};

std::optional<qsizetype> endOfString(const char* data, qsizetype size, qsizetype opening) {
    for (qsizetype from = opening + 1; from < size;) {
        const auto* quote =
            static_cast<const char*>(std::memchr(data + from, '"', size_t(size - from)));
        if (!quote)
            return std::nullopt;
        const qsizetype at = quote - data;
        qsizetype backslashes = 0;
        while (at - backslashes - 1 > opening && data[at - backslashes - 1] == '\\')
            ++backslashes;
        if (backslashes % 2 == 0)
            return at;
        from = at + 1;
    }
    return std::nullopt;
}

std::optional<ArrayLayout> layoutOf(const QByteArray& text, qsizetype begin) {
    const char* const data = text.constData();
    const qsizetype size = text.size();
    ArrayLayout layout;
    int depth = 0;
    for (qsizetype at = begin + 1; at < size; ++at) {
        switch (data[at]) {
        case '"': {
            const std::optional<qsizetype> end = endOfString(data, size, at);
            if (!end)
                return std::nullopt;
            at = *end;
            break;
        }
        case '{':
        case '[':
            if (++depth > deepestNesting)
                return std::nullopt;
            break;
        case '}':
        case ']':
            if (depth-- == 0) {
                if (data[at] != ']')
                    return std::nullopt;
                layout.end = at;
                return layout;
            }
            break;
        case ',':
            if (depth == 0)
                layout.commas.append(at);
            break;
        default:
            break;
        }
    }
    return std::nullopt;
}

std::optional<QJsonDocument> parsed(const QByteArray& text) {
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return document;
}

// Only JSON's four blanks: QByteArray::trimmed also drops the \v and \f that the parser
// refuses.
QByteArrayView withoutBlanks(QByteArrayView text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// The members after the array as an object text of their own: the object's end, or a comma
// and the next member.
std::optional<QJsonDocument> restOf(const QByteArray& text, qsizetype arrayEnd) {
    const QByteArrayView after = withoutBlanks(QByteArrayView(text).sliced(arrayEnd + 1));
    if (after == "}")
        return QJsonDocument(QJsonObject());
    if (!after.startsWith(',') || !withoutBlanks(after.sliced(1)).startsWith('"'))
        return std::nullopt;
    return parsed('{' + after.sliced(1).toByteArray());
}

// The elements between the array's bracket or a comma and the next comma or bracket, cut
// into pieces of whole elements.
QList<PieceRange> piecesOf(qsizetype opening, const ArrayLayout& layout,
                           qsizetype minimumPieceBytes) {
    QList<qsizetype> cuts{opening};
    for (const qsizetype comma : layout.commas) {
        if (comma - cuts.last() >= minimumPieceBytes)
            cuts.append(comma);
    }
    cuts.append(layout.end);
    QList<PieceRange> pieces;
    for (qsizetype index = 0; index + 1 < cuts.size(); ++index)
        pieces.append({cuts.at(index) + 1, cuts.at(index + 1)});
    return pieces;
}

// A piece's elements as an array text of its own.
std::optional<QJsonDocument> parsedPiece(const QByteArray& text, const PieceRange& piece) {
    QByteArray array;
    array.reserve(piece.second - piece.first + 2);
    array.append('[')
        .append(text.constData() + piece.first, piece.second - piece.first)
        .append(']');
    return parsed(array);
}
} // namespace

std::optional<QJsonObject> parseObject(const QByteArray& text, QLatin1StringView leadingKey,
                                       qsizetype minimumPieceBytes) {
    const QByteArray start = "{\"" + QByteArray(leadingKey.data(), leadingKey.size()) + "\":[";
    if (text.size() < 2 * minimumPieceBytes || !text.startsWith(start))
        return std::nullopt;
    const qsizetype opening = start.size() - 1;
    const std::optional<ArrayLayout> layout = layoutOf(text, opening);
    if (!layout)
        return std::nullopt;
    const std::optional<QJsonDocument> others = restOf(text, layout->end);
    if (!others || !others->isObject() || others->object().contains(leadingKey))
        return std::nullopt;

    const QList<std::optional<QJsonDocument>> pieces =
        forEachInParallel<std::optional<QJsonDocument>>(
            piecesOf(opening, *layout, minimumPieceBytes),
            [&text](const PieceRange& piece) { return parsedPiece(text, piece); });
    QJsonArray elements;
    for (const std::optional<QJsonDocument>& piece : pieces) {
        if (!piece || !piece->isArray())
            return std::nullopt;
        for (const QJsonValue& element : piece->array())
            elements.append(element);
    }
    // Each comma parts two elements: one left out would leave an empty piece.
    if (elements.size() !=
        (elements.isEmpty() && layout->commas.isEmpty() ? 0 : layout->commas.size() + 1))
        return std::nullopt;
    QJsonObject object = others->object();
    object.insert(leadingKey, elements);
    return object;
}

} // namespace json_in_pieces
