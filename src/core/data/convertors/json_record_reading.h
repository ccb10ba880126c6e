#pragma once

#include "core/data/convertors/json_result.h"
#include "core/foundation/utils/parallel_pieces.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>

#include <optional>
#include <utility>

// Entry points for whole answers: a record object or an array of record objects, each read
// by the record's own fromJson.

template <typename Record>
JsonResult<Record> readRecord(const QJsonValue& value) {
    if (!value.isObject())
        return JsonError{QStringLiteral("expected a JSON object")};
    return Record::fromJson(value.toObject());
}

// The elements from begin to end appended to records in array order; the error of the first
// bad one, named by its index, ends the read.
template <typename Record>
std::optional<JsonError> readRecordRange(const QJsonArray& array, qsizetype begin, qsizetype end,
                                         QList<Record>& records) {
    for (qsizetype index = begin; index < end; ++index) {
        const QJsonValue element = array.at(index);
        // Named only on failure: formatting it for every element slowed long lists.
        const auto position = [index] { return QStringLiteral("[%1]").arg(index); };
        if (!element.isObject())
            return JsonError{position() + QStringLiteral(" must be an object")};
        auto record = Record::fromJson(element.toObject());
        if (!record)
            return JsonError{position() + QStringLiteral(": ") + record.error()};
        records.append(std::move(record).value());
    }
    return std::nullopt;
}

// Element by element in array order; the first bad element fails the whole list and is
// named by its index.
template <typename Record>
JsonResult<QList<Record>> readRecordList(const QJsonArray& array) {
    QList<Record> records;
    records.reserve(array.size());
    if (std::optional<JsonError> error = readRecordRange(array, 0, array.size(), records))
        return std::move(*error);
    return records;
}

// The same for lists long enough to be worth several threads, as a whole file's recipes are;
// the record's fromJson reads nothing but its object. The first bad element still wins.
template <typename Record>
JsonResult<QList<Record>> readRecordListInPieces(const QJsonArray& array) {
    struct Piece {
        QList<Record> records;
        std::optional<JsonError> error;
    };
    constexpr qsizetype minimumPiece = 256;
    QList<Piece> pieces = inParallelPieces<Piece>(
        array.size(), minimumPiece, [&array](qsizetype begin, qsizetype end) {
            Piece piece;
            piece.records.reserve(end - begin);
            piece.error = readRecordRange(array, begin, end, piece.records);
            return piece;
        });
    QList<Record> records;
    records.reserve(array.size());
    for (Piece& piece : pieces) {
        if (piece.error)
            return std::move(*piece.error);
        records.append(std::move(piece.records));
    }
    return records;
}

template <typename Record>
JsonResult<QList<Record>> readRecordList(const QJsonValue& value) {
    if (!value.isArray())
        return JsonError{QStringLiteral("expected a JSON array")};
    return readRecordList<Record>(value.toArray());
}
