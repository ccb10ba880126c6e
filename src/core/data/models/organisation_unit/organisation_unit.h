#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/convertors/json_object_reader.h"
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
        field("id", &OrganisationUnit::id),           field("name", &OrganisationUnit::name),
        field("country", &OrganisationUnit::country), field("city", &OrganisationUnit::city),
        field("zipCode", &OrganisationUnit::zipCode), field("address", &OrganisationUnit::address),
    };

    bool operator==(const OrganisationUnit&) const = default;

    static JsonResult<OrganisationUnit> fromJson(const QJsonObject& json) {
        const QString noText = QStringLiteral("-");
        JsonObjectReader read(json, recordName);
        OrganisationUnit unit{
            .id = read.integer("id"),
            .name = read.text("name"),
            .country = read.text("country", noText),
            .city = read.text("city", noText),
            .zipCode = read.text("zipCode", noText),
            .address = read.text("address", noText),
        };
        return read.result(std::move(unit));
    }
};
