#pragma once

#include "core/data/convertors/json_result.h"
#include "core/data/convertors/ordered_json_object.h"

#include <QJsonObject>
#include <QString>

// A user role.
struct Role {
    qint64 id = 0;
    QString name;

    bool operator==(const Role&) const = default;

    static JsonResult<Role> fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;
    QString toString() const;
};

size_t qHash(const Role& role, size_t seed = 0);
