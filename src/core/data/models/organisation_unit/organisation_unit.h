#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/convertors/json_result.h"

#include <QJsonObject>
#include <QString>

#include <tuple>

// The shape shared by regions and retail chains: the same six fields and JSON form, told
// apart by Kind (which names the record). Texts the back-end leaves out read as "-".
template <typename Kind>
struct OrganisationUnit : FieldListRecord<OrganisationUnit<Kind>> {
    static constexpr const char* recordName = Kind::recordName;

    qint64 id = 0;
    QString name;
    QString country;
    QString city;
    QString zipCode;
    QString address;

    static constexpr auto fields = std::tuple{
        field("id", &OrganisationUnit::id),
        field("name", &OrganisationUnit::name),
        field("country", &OrganisationUnit::country).orElse("-"),
        field("city", &OrganisationUnit::city).orElse("-"),
        field("zipCode", &OrganisationUnit::zipCode).orElse("-"),
        field("address", &OrganisationUnit::address).orElse("-"),
    };

    bool operator==(const OrganisationUnit&) const = default;
};
