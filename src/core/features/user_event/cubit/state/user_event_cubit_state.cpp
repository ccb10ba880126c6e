/*
 * Turns the state of the event posting into an ordered JSON object and back. Both directions spell
 * out the same two keys, so a key renamed in one must be renamed in the other.
 */
#include "core/features/user_event/cubit/state/user_event_cubit_state.h"

#include "core/data/convertors/json_object_reader.h"
#include "core/shared/cubit_contracts/state_json.h"

OrderedJsonObject UserEventCubitState::toJson() const {
    OrderedJsonObject json;
    json.insert("errorMessage", errorMessage).insert("isLoading", isLoading);
    return json;
}

JsonResult<UserEventCubitState> UserEventCubitState::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, "UserEventCubitState");
    UserEventCubitState state{
        .errorMessage = read.optionalText("errorMessage"),
        .isLoading = read.converted("isLoading", &readStateFlag),
    };
    return read.result(std::move(state));
}
