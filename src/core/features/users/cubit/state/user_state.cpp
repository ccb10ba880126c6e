/*
 * Writes the state of the users page to ordered JSON and reads it back under the same five keys; a
 * field added to one direction needs its counterpart in the other.
 */
#include "core/features/users/cubit/state/user_state.h"

#include "core/data/convertors/json_object_reader.h"
#include "core/shared/cubit_contracts/state_json.h"

OrderedJsonObject UserState::toJson() const {
    OrderedJsonObject json;
    json.insert("errorMessage", errorMessage)
        .insert("isLoading", isLoading)
        .insert("isEditingEnabled", isEditingEnabled)
        .insert("users", users)
        .insert("roles", roles);
    return json;
}

JsonResult<UserState> UserState::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, "UserState");
    // Designated initialisers must keep the order in which the struct declares its fields, and the
    // reads run in that order.
    UserState state{
        .errorMessage = read.optionalText("errorMessage"),
        .isLoading = read.converted("isLoading", &readStateFlag),
        .isEditingEnabled = read.converted("isEditingEnabled", &readStateFlag),
        .users = read.listOrEmpty<User>("users"),
        .roles = read.listOrEmpty<Role>("roles"),
    };
    return read.result(std::move(state));
}
