#include "core/data/models/user/user.h"

#include "core/data/convertors/json_object_reader.h"
#include "core/data/convertors/record_hash.h"
#include "core/data/convertors/record_text.h"

JsonResult<User> User::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, "User");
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

OrderedJsonObject User::toJson() const {
    OrderedJsonObject json;
    json.insert("id", id)
        .insert("userName", userName)
        .insert("userRoleId", userRoleId)
        .insert("permissions", permissions)
        .insert("password", password)
        .insert("userRole", userRole)
        .insert("storeId", storeId)
        .insert("retailChainId", retailChainId)
        .insert("regionId", regionId)
        .insert("storeName", storeName)
        .insert("retailChainName", retailChainName);
    return json;
}

QString User::toString() const {
    return RecordText("User")
        .field("id", id)
        .field("userName", userName)
        .field("userRoleId", userRoleId)
        .field("permissions", permissions)
        .secret("password", password)
        .field("userRole", userRole)
        .field("storeId", storeId)
        .field("retailChainId", retailChainId)
        .field("regionId", regionId)
        .field("storeName", storeName)
        .field("retailChainName", retailChainName)
        .toString();
}

size_t qHash(const User& user, size_t seed) {
    return hashFields(seed, user.id, user.userName, user.userRoleId, user.permissions,
                      user.password, user.userRole, user.storeId, user.retailChainId, user.regionId,
                      user.storeName, user.retailChainName);
}
