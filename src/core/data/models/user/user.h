#pragma once

#include "core/data/convertors/json_result.h"
#include "core/data/convertors/ordered_json_object.h"
#include "core/data/models/role/role.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// A user account. The password travels in the JSON form (the user form sends it) but never
// in the text form.
struct User {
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

    bool operator==(const User&) const = default;

    static JsonResult<User> fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;
    // The password shows only as "***" when set.
    QString toString() const;
};

size_t qHash(const User& user, size_t seed = 0);
