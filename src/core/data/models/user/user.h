#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/convertors/json_result.h"
#include "core/data/models/role/role.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <tuple>

// A user account. The password travels in the JSON form (the user form sends it) but never
// in the text form.
struct User : FieldListRecord<User> {
    static constexpr const char* recordName = "User";

    qint64 id = 0; // 0 for a user not yet stored
    QString userName;
    qint64 userRoleId = 0;
    std::optional<QString> permissions;
    std::optional<QString> password;
    std::optional<Role> userRole;
    std::optional<qint64> storeId;
    std::optional<qint64> retailChainId;
    std::optional<qint64> regionId;
    std::optional<QString> storeName;
    std::optional<QString> retailChainName;

    static constexpr auto fields = std::tuple{
        field("id", &User::id),
        field("userName", &User::userName),
        field("userRoleId", &User::userRoleId),
        field("permissions", &User::permissions),
        secretField("password", &User::password),
        field("userRole", &User::userRole),
        field("storeId", &User::storeId),
        field("retailChainId", &User::retailChainId),
        field("regionId", &User::regionId),
        field("storeName", &User::storeName),
        field("retailChainName", &User::retailChainName),
    };

    bool operator==(const User&) const = default;
};
