/*
 * Reads a user account from JSON.
 */
#include "core/data/models/user/user.h"

#include "core/data/convertors/json_object_reader.h"

JsonResult<User> User::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, recordName);
    // Only id, userName and userRoleId are read as plain values. The rest are optional, so an
    // account can come with a userRoleId and no userRole record, and callers have to check before
    // using the role's name.
    User user{
        .id = read.integer("id"),
        .userName = read.text("userName"),
        .userRoleId = read.integer("userRoleId"),
        .permissions = read.optionalText("permissions"),
        .password = read.optionalText("password"),
        .userRole = read.optionalRecord<Role>("userRole"),
        .storeId = read.optionalInteger("storeId"),
        .retailChainId = read.optionalInteger("retailChainId"),
        .regionId = read.optionalInteger("regionId"),
        .storeName = read.optionalText("storeName"),
        .retailChainName = read.optionalText("retailChainName"),
    };
    return read.result(std::move(user));
}
