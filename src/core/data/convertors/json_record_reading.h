#pragma once

#include "core/data/convertors/json_errors.h"
#include "core/data/convertors/json_result.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>

#include <algorithm>
#include <limits>
#include <utility>

// Entry points for whole answers: a record object or an array of record objects, each read
// by the record's own fromJson.

template <typename Record>
JsonResult<Record> readRecord(const QJsonValue& value) {
    if (!value.isObject())
        return json_errors::expected(QJsonValue::Object);
    return Record::fromJson(value.toObject());
}

// Element by element in array order; the first bad element fails the whole list and is
// named by its index, as is an element past the most the list holds.
template <typename Record>
JsonResult<QList<Record>> readRecordList(const QJsonArray& array,
                                         qsizetype most = std::numeric_limits<qsizetype>::max()) {
    QList<Record> records;
    records.reserve(std::min(array.size(), most));
    for (qsizetype index = 0; index < array.size(); ++index) {
        if (index == most)
            return json_errors::moreThan(most);
        const QJsonValue element = array.at(index);
        if (!element.isObject())
            return json_errors::elementNotObject(index);
        auto record = Record::fromJson(element.toObject());
        if (!record)
            return json_errors::inElement(index, record.failure());
        records.append(std::move(record).value());
    }
    return records;
}

template <typename Record>
JsonResult<QList<Record>> readRecordList(const QJsonValue& value,
                                         qsizetype most = std::numeric_limits<qsizetype>::max()) {
    if (!value.isArray())
        return json_errors::expected(QJsonValue::Array);
    auto records = readRecordList<Record>(value.toArray(), most);
    if (!records)
        return json_errors::ofTopList(records.failure());
    return records;
}
