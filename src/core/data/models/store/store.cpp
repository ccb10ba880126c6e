#include "core/data/models/store/store.h"

#include "core/data/convertors/json_object_reader.h"
#include "core/data/convertors/record_hash.h"
#include "core/data/convertors/record_text.h"

namespace {
const QString kNoText = QStringLiteral("-");
}

JsonResult<Store> Store::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, "Store");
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

OrderedJsonObject Store::toJson() const {
    OrderedJsonObject json;
    json.insert("id", id)
        .insert("name", name)
        .insert("storeName", storeName)
        .insert("retailChainName", retailChainName)
        .insert("country", country)
        .insert("city", city)
        .insert("zipCode", zipCode)
        .insert("address", address);
    return json;
}

QString Store::toString() const {
    return RecordText("Store")
        .field("id", id)
        .field("name", name)
        .field("storeName", storeName)
        .field("retailChainName", retailChainName)
        .field("country", country)
        .field("city", city)
        .field("zipCode", zipCode)
        .field("address", address)
        .toString();
}

size_t qHash(const Store& store, size_t seed) {
    return hashFields(seed, store.id, store.name, store.storeName, store.retailChainName,
                      store.country, store.city, store.zipCode, store.address);
}
