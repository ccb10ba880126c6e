/*
 * Converts the oven state to JSON and back. Both directions spell out the same four keys, so a key
 * changed in one has to change in the other.
 */
#include "core/features/oven/cubit/state/oven_cubit_state.h"

#include "core/data/convertors/json_object_reader.h"
#include "core/shared/cubit_contracts/state_json.h"

OrderedJsonObject OvenCubitState::toJson() const {
    OrderedJsonObject json;
    json.insert("ovens", ovens)
        .insert("selectedOven", selectedOven)
        .insert("errorMessage", errorMessage)
        .insert("isLoading", isLoading);
    return json;
}

JsonResult<OvenCubitState> OvenCubitState::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, "OvenCubitState");
    // Designated initialisers must keep the order in which the struct declares its fields.
    OvenCubitState state{
        .ovens = read.listOrEmpty<Oven>("ovens"),
        .selectedOven = read.optionalRecord<Oven>("selectedOven"),
        .errorMessage = read.optionalText("errorMessage"),
        .isLoading = read.converted("isLoading", &readStateFlag),
    };
    return read.result(std::move(state));
}
