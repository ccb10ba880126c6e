#pragma once

#include "core/data/convertors/json_object_reader.h"
#include "core/data/convertors/json_result.h"
#include "core/data/convertors/ordered_json_object.h"
#include "core/data/convertors/record_hash.h"
#include "core/data/convertors/record_text.h"

#include <QJsonObject>
#include <QString>

// The shape shared by regions and retail chains: the same six fields and JSON form, told
// apart by Kind (which names the record). Texts the back-end leaves out read as "-".
template <typename Kind>
struct OrganisationUnit {
    qint64 id = 0;
    QString name;
    QString country;
    QString city;
    QString zipCode;
    QString address;

    bool operator==(const OrganisationUnit&) const = default;

    static JsonResult<OrganisationUnit> fromJson(const QJsonObject& json) {
        const QString noText = QStringLiteral("-");
        JsonObjectReader read(json, Kind::recordName);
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

    OrderedJsonObject toJson() const {
        OrderedJsonObject json;
        json.insert("id", id)
            .insert("name", name)
            .insert("country", country)
            .insert("city", city)
            .insert("zipCode", zipCode)
            .insert("address", address);
        return json;
    }

    QString toString() const {
        return RecordText(Kind::recordName)
            .field("id", id)
            .field("name", name)
            .field("country", country)
            .field("city", city)
            .field("zipCode", zipCode)
            .field("address", address)
            .toString();
    }
};

template <typename Kind>
size_t qHash(const OrganisationUnit<Kind>& unit, size_t seed = 0) {
    return hashFields(seed, unit.id, unit.name, unit.country, unit.city, unit.zipCode,
                      unit.address);
}
