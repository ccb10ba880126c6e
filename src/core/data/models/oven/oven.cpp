/*
 * Reads an oven and its nested settings from one JSON object.
 */
#include "core/data/models/oven/oven.h"

#include "core/data/convertors/json_object_reader.h"
#include "core/data/convertors/timestamp_convertor.h"

JsonResult<Oven> Oven::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, recordName);
    // name, serialNumber and ip are read as plain texts, while the other five members are
    // optional. The order is that of the members, which designators must follow.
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
