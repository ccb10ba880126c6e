#pragma once

#include "core/data/convertors/json_result.h"
#include "core/data/convertors/ordered_json_object.h"
#include "core/data/models/oven/oven.h"
#include "core/data/models/oven_settings/oven_settings.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// The settings of one oven while the user edits them. Edits change only ovenSettings; the
// settings inside oven stay as they were loaded.
struct OvenSettingsCubitState {
    std::optional<Oven> oven; // as the back-end returned it with the last load
    std::optional<OvenSettings> ovenSettings;
    std::optional<QString> errorMessage;
    bool isLoading = false;

    bool operator==(const OvenSettingsCubitState&) const = default;

    // The settings differ from those the back-end holds for the loaded oven.
    bool hasUnsavedEdits() const { return oven && ovenSettings != oven->ovenSettings; }

    OrderedJsonObject toJson() const;
    static JsonResult<OvenSettingsCubitState> fromJson(const QJsonObject& json);
};
