/*
 * Writes the settings state as JSON and reads it back. Both directions rely on the same four keys,
 * so a field added or renamed in one has to change in the other, or a written state no longer
 * reads back.
 */
#include "core/features/oven_settings/cubit/state/oven_settings_cubit_state.h"

#include "core/data/convertors/json_object_reader.h"
#include "core/shared/cubit_contracts/state_json.h"

OrderedJsonObject OvenSettingsCubitState::toJson() const {
    OrderedJsonObject json;
    json.insert("oven", oven)
        .insert("ovenSettings", ovenSettings)
        .insert("errorMessage", errorMessage)
        .insert("isLoading", isLoading);
    return json;
}

JsonResult<OvenSettingsCubitState> OvenSettingsCubitState::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, "OvenSettingsCubitState");
    OvenSettingsCubitState state{
        .oven = read.optionalRecord<Oven>("oven"),
        .ovenSettings = read.optionalRecord<OvenSettings>("ovenSettings"),
        .errorMessage = read.optionalText("errorMessage"),
        .isLoading = read.converted("isLoading", &readStateFlag),
    };
    // The outcome is asked for last, once the reader has been through all four fields.
    return read.result(std::move(state));
}
