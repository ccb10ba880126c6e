#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/convertors/json_result.h"
#include "core/data/convertors/timestamp_convertor.h"
#include "core/data/models/oven_settings/oven_settings.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <tuple>

// One oven of a store. id is none until the back-end has stored the oven.
struct Oven : FieldListRecord<Oven> {
    static constexpr const char* recordName = "Oven";

    QString name;
    QString serialNumber;
    QString ip; // IPv4 address as text
    std::optional<qint64> id;
    std::optional<qint64> storeId;
    std::optional<OvenSettings> ovenSettings;
    std::optional<QDateTime> installationDate; // local time; milliseconds since the epoch in JSON
    std::optional<QString> storeName;

    static constexpr auto fields = std::tuple{
        field("name", &Oven::name),
        field("serialNumber", &Oven::serialNumber),
        field("ip", &Oven::ip),
        field("id", &Oven::id),
        field("storeId", &Oven::storeId),
        field("ovenSettings", &Oven::ovenSettings),
        convertedField<TimestampConverter>("installationDate", &Oven::installationDate),
        field("storeName", &Oven::storeName),
    };

    bool operator==(const Oven&) const = default;
};
