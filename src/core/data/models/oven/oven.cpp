#include "core/data/models/oven/oven.h"

#include "core/data/convertors/json_object_reader.h"
#include "core/data/convertors/record_hash.h"
#include "core/data/convertors/record_text.h"
#include "core/data/convertors/timestamp_convertor.h"

JsonResult<Oven> Oven::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, "Oven");
    Oven oven{
        .name = read.text("name"),
        .serialNumber = read.text("serialNumber"),
        .ip = read.text("ip"),
        .id = read.optionalInteger("id"),
        .storeId = read.optionalInteger("storeId"),
        .ovenSettings = read.optionalRecord<OvenSettings>("ovenSettings"),
        .installationDate = read.converted("installationDate", &TimestampConverter::fromJson),
        .storeName = read.optionalText("storeName"),
    };
    return read.result(std::move(oven));
}

OrderedJsonObject Oven::toJson() const {
    OrderedJsonObject json;
    json.insert("name", name)
        .insert("serialNumber", serialNumber)
        .insert("ip", ip)
        .insert("id", id)
        .insert("storeId", storeId)
        .insert("ovenSettings", ovenSettings)
        .insert("installationDate", TimestampConverter::toJson(installationDate))
        .insert("storeName", storeName);
    return json;
}

QString Oven::toString() const {
    return RecordText("Oven")
        .field("name", name)
        .field("serialNumber", serialNumber)
        .field("ip", ip)
        .field("id", id)
        .field("storeId", storeId)
        .field("ovenSettings", ovenSettings)
        .field("installationDate", installationDate)
        .field("storeName", storeName)
        .toString();
}

size_t qHash(const Oven& oven, size_t seed) {
    return hashFields(seed, oven.name, oven.serialNumber, oven.ip, oven.id, oven.storeId,
                      oven.ovenSettings, oven.installationDate, oven.storeName);
}
