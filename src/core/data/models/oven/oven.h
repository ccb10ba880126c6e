#pragma once

#include "core/data/convertors/json_result.h"
#include "core/data/convertors/ordered_json_object.h"
#include "core/data/models/oven_settings/oven_settings.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// One oven of a store. id is none until the back-end has stored the oven.
struct Oven {
    QString name;
    QString serialNumber;
    QString ip; // IPv4 address as text
    std::optional<qint64> id;
    std::optional<qint64> storeId;
    std::optional<OvenSettings> ovenSettings;
    std::optional<QDateTime> installationDate; // local time; milliseconds since the epoch in JSON
    std::optional<QString> storeName;

    bool operator==(const Oven&) const = default;

    static JsonResult<Oven> fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;
    QString toString() const;
};

size_t qHash(const Oven& oven, size_t seed = 0);
