/*
 * Reads a role from JSON; both its id and its name are read without a fallback.
 */
#include "core/data/models/role/role.h"

#include "core/data/convertors/json_object_reader.h"

JsonResult<Role> Role::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, recordName);
    Role role{
        .id = read.integer("id"),
        .name = read.text("name"),
    };
    return read.result(std::move(role));
}
