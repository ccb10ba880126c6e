/*
 * Reads a store from JSON, where only id and name are read without a fallback.
 */
#include "core/data/models/store/store.h"

#include "core/data/convertors/json_object_reader.h"

namespace {
// Stands in for six texts in fromJson. The field list and the member defaults in the header spell
// the same dash themselves, so change them together.
const QString kNoText = QStringLiteral("-");
}

JsonResult<Store> Store::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, recordName);
    Store store{
        .id = read.integer("id"),
        .name = read.text("name"),
        .storeName = read.text("storeName", kNoText),
        .retailChainName = read.text("retailChainName", kNoText),
        .country = read.text("country", kNoText),
        .city = read.text("city", kNoText),
        .zipCode = read.text("zipCode", kNoText),
        .address = read.text("address", kNoText),
    };
    return read.result(std::move(store));
}
