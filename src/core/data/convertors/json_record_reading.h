#pragma once

#include "core/data/convertors/json_result.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>

// Entry points for whole answers: a record object or an array of record objects, each read
// by the record's own fromJson.

template <typename Record>
JsonResult<Record> readRecord(const QJsonValue& value) {
    if (!value.isObject())
        return JsonError{QStringLiteral("expected a JSON object")};
    return Record::fromJson(value.toObject());
}

// Element by element in array order; the first bad element fails the whole list and is
// named by its index.
template <typename Record>
JsonResult<QList<Record>> readRecordList(const QJsonArray& array) {
    QList<Record> records;
    records.reserve(array.size());
    for (qsizetype index = 0; index < array.size(); ++index) {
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
    return records;
}

template <typename Record>
JsonResult<QList<Record>> readRecordList(const QJsonValue& value) {
    if (!value.isArray())
        return JsonError{QStringLiteral("expected a JSON array")};
    return readRecordList<Record>(value.toArray());
}
