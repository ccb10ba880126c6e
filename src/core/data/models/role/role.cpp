#include "core/data/models/role/role.h"

#include "core/data/convertors/json_object_reader.h"
#include "core/data/convertors/record_hash.h"
#include "core/data/convertors/record_text.h"

JsonResult<Role> Role::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, "Role");
    Role role{
        .id = read.integer("id"),
        .name = read.text("name"),
    };
    return read.result(std::move(role));
}

OrderedJsonObject Role::toJson() const {
    OrderedJsonObject json;
    json.insert("id", id).insert("name", name);
    return json;
}

QString Role::toString() const {
    return RecordText("Role").field("id", id).field("name", name).toString();
}

size_t qHash(const Role& role, size_t seed) {
    return hashFields(seed, role.id, role.name);
}
