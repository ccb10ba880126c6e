#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QLatin1StringView>

#include <optional>

// A JSON object text whose first member is a long array, as a file of thousands of records
// is written: the array's elements are parsed in pieces side by side and joined into the
// object that one QJsonDocument parse would give. Anything this does not expect (another
// first member, text it cannot follow, a piece that does not parse, deep nesting, the key
// twice) gives none, and the caller parses the whole text the usual way, which then also
// names the error. Texts shorter than two pieces give none as well.
namespace json_in_pieces {

inline constexpr qsizetype defaultPieceBytes = qsizetype(1024) * 1024;

std::optional<QJsonObject> parseObject(const QByteArray& text, QLatin1StringView leadingKey,
                                       qsizetype minimumPieceBytes = defaultPieceBytes);

} // namespace json_in_pieces
