#include "core/data/models/dashboard_export/dashboard_export.h"

#include "core/data/convertors/iso_date_convertor.h"
#include "core/data/convertors/json_object_reader.h"
#include "core/data/convertors/record_hash.h"
#include "core/data/convertors/record_text.h"

JsonResult<DashboardExport> DashboardExport::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, "DashboardExport");
    DashboardExport row{
        .regionId = read.optionalInteger("regionId"),
        .regionName = read.optionalText("regionName"),
        .retailChainId = read.optionalInteger("retailChainId"),
        .retailChainName = read.optionalText("retailChainName"),
        .storeId = read.optionalInteger("storeId"),
        .storeName = read.optionalText("storeName"),
        .location = read.optionalText("location"),
        .ovenDescription = read.optionalText("ovenDescription"),
        .ipAddress = read.optionalText("ipAddress"),
        .ovenSerialNumber = read.optionalText("ovenSerialNumber"),
        .numberOfAttempts = read.optionalInteger("numberOfAttempts"),
        .lastSuccessfulTransferDate =
            read.converted("lastSuccessfulTransferDate", &IsoDateConverter::fromJson),
        .lastErrorTransferDate =
            read.converted("lastErrorTransferDate", &IsoDateConverter::fromJson),
        .storeUsers = read.optionalInteger("storeUsers"),
        .storeDevices = read.optionalInteger("storeDevices"),
    };
    return read.result(std::move(row));
}

OrderedJsonObject DashboardExport::toJson() const {
    OrderedJsonObject json;
    json.insert("regionId", regionId)
        .insert("regionName", regionName)
        .insert("retailChainId", retailChainId)
        .insert("retailChainName", retailChainName)
        .insert("storeId", storeId)
        .insert("storeName", storeName)
        .insert("location", location)
        .insert("ovenDescription", ovenDescription)
        .insert("ipAddress", ipAddress)
        .insert("ovenSerialNumber", ovenSerialNumber)
        .insert("numberOfAttempts", numberOfAttempts)
        .insert("lastSuccessfulTransferDate", IsoDateConverter::toJson(lastSuccessfulTransferDate))
        .insert("lastErrorTransferDate", IsoDateConverter::toJson(lastErrorTransferDate))
        .insert("storeUsers", storeUsers)
        .insert("storeDevices", storeDevices);
    return json;
}

QString DashboardExport::toString() const {
    return RecordText("DashboardExport")
        .field("regionId", regionId)
        .field("regionName", regionName)
        .field("retailChainId", retailChainId)
        .field("retailChainName", retailChainName)
        .field("storeId", storeId)
        .field("storeName", storeName)
        .field("location", location)
        .field("ovenDescription", ovenDescription)
        .field("ipAddress", ipAddress)
        .field("ovenSerialNumber", ovenSerialNumber)
        .field("numberOfAttempts", numberOfAttempts)
        .field("lastSuccessfulTransferDate", lastSuccessfulTransferDate)
        .field("lastErrorTransferDate", lastErrorTransferDate)
        .field("storeUsers", storeUsers)
        .field("storeDevices", storeDevices)
        .toString();
}

size_t qHash(const DashboardExport& row, size_t seed) {
    return hashFields(seed, row.regionId, row.regionName, row.retailChainId, row.retailChainName,
                      row.storeId, row.storeName, row.location, row.ovenDescription, row.ipAddress,
                      row.ovenSerialNumber, row.numberOfAttempts, row.lastSuccessfulTransferDate,
                      row.lastErrorTransferDate, row.storeUsers, row.storeDevices);
}
