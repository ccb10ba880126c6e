/*
 * Holds one row of transfer statistics as optional values, next to a compile-time list that ties
 * each JSON key to its member. The struct passes itself to FieldListRecord as a template argument,
 * which lets the base reach recordName and fields without virtual calls. Members and list have to
 * be changed together.
 */
#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/convertors/iso_date_convertor.h"
#include "core/data/convertors/json_result.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <tuple>

// One row of the transfer statistics; the back-end may leave out any field.
struct DashboardExport : FieldListRecord<DashboardExport> {
    static constexpr const char* recordName = "DashboardExport";

    // An empty optional is distinct from a zero or an empty text: storeUsers of 0 is a count,
    // while none means that no count is held.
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
    // ISO-8601 in JSON, kept to the microsecond as the back-end wrote it.
    std::optional<IsoDateTime> lastSuccessfulTransferDate;
    std::optional<IsoDateTime> lastErrorTransferDate;
    std::optional<qint64> storeUsers;
    std::optional<qint64> storeDevices;

    // A member missing from this list still compiles and still counts in equality. The dates need
    // convertedField because IsoDateTime is not a plain JSON value.
    static constexpr auto fields = std::tuple{
        field("regionId", &DashboardExport::regionId),
        field("regionName", &DashboardExport::regionName),
        field("retailChainId", &DashboardExport::retailChainId),
        field("retailChainName", &DashboardExport::retailChainName),
        field("storeId", &DashboardExport::storeId),
        field("storeName", &DashboardExport::storeName),
        field("location", &DashboardExport::location),
        field("ovenDescription", &DashboardExport::ovenDescription),
        field("ipAddress", &DashboardExport::ipAddress),
        field("ovenSerialNumber", &DashboardExport::ovenSerialNumber),
        field("numberOfAttempts", &DashboardExport::numberOfAttempts),
        convertedField<IsoDateConverter>("lastSuccessfulTransferDate",
                                         &DashboardExport::lastSuccessfulTransferDate),
        convertedField<IsoDateConverter>("lastErrorTransferDate",
                                         &DashboardExport::lastErrorTransferDate),
        field("storeUsers", &DashboardExport::storeUsers),
        field("storeDevices", &DashboardExport::storeDevices),
    };

    // Two empty optionals are equal, but an empty one never equals a set one, so rows with
    // numberOfAttempts none and 0 differ.
    bool operator==(const DashboardExport&) const = default;
};
