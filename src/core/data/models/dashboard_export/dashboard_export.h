#pragma once

#include "core/data/convertors/json_result.h"
#include "core/data/convertors/ordered_json_object.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// One row of the transfer statistics; the back-end may leave out any field.
struct DashboardExport {
    std::optional<qint64> regionId;
    std::optional<QString> regionName;
    std::optional<qint64> retailChainId;
    std::optional<QString> retailChainName;
    std::optional<qint64> storeId;
    std::optional<QString> storeName;
    std::optional<QString> location;
    std::optional<QString> ovenDescription;
    std::optional<QString> ipAddress;
    std::optional<QString> ovenSerialNumber;
    std::optional<qint64> numberOfAttempts;
    // ISO-8601 in JSON; UTC when the text names a zone, local time otherwise.
    std::optional<QDateTime> lastSuccessfulTransferDate;
    std::optional<QDateTime> lastErrorTransferDate;
    std::optional<qint64> storeUsers;
    std::optional<qint64> storeDevices;

    bool operator==(const DashboardExport&) const = default;

    static JsonResult<DashboardExport> fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;
    QString toString() const;
};

size_t qHash(const DashboardExport& row, size_t seed = 0);
