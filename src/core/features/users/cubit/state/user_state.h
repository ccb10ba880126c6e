#pragma once

#include "core/data/convertors/json_result.h"
#include "core/data/convertors/ordered_json_object.h"
#include "core/data/models/role/role.h"
#include "core/data/models/user/user.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The user accounts and roles of the users page, with its editing lock.
struct UserState {
    std::optional<QString> errorMessage; // of the last failed call; a success keeps it
    bool isLoading = false;
    bool isEditingEnabled = false;
    QList<User> users;
    QList<Role> roles;

    bool operator==(const UserState&) const = default;

    OrderedJsonObject toJson() const;
    static JsonResult<UserState> fromJson(const QJsonObject& json);
};
