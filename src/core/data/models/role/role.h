/*
 * Holds a user role as an id and a name, the form in which User embeds it as its optional
 * userRole.
 */
#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/convertors/json_result.h"

#include <QJsonObject>
#include <QString>

#include <tuple>

// A user role.
struct Role : FieldListRecord<Role> {
    static constexpr const char* recordName = "Role";

    qint64 id = 0;
    QString name;

    static constexpr auto fields = std::tuple{field("id", &Role::id), field("name", &Role::name)};

    bool operator==(const Role&) const = default;
};
