/*
 * Turns one JSON object into a row of the transfer statistics, reading key after key through one
 * reader that finally wraps the row.
 */
#include "core/data/models/dashboard_export/dashboard_export.h"

#include "core/data/convertors/iso_date_convertor.h"
#include "core/data/convertors/json_object_reader.h"

JsonResult<DashboardExport> DashboardExport::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, recordName);
    // Designators must keep the member order of the struct, and a member left out here would stay
    // empty without a compile error. The two dates go through IsoDateConverter, the other thirteen
    // values are read directly.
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
    // The row is moved into the result, so it must not be used after this call.
    return read.result(std::move(row));
}
