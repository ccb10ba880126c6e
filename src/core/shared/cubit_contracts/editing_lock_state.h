#pragma once

#include "core/data/convertors/json_object_reader.h"
#include "core/data/convertors/json_result.h"
#include "core/data/convertors/ordered_json_object.h"
#include "core/shared/cubit_contracts/state_json.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// The state of a page holder that keeps nothing but the page's editing lock. Kind names the
// record and keeps the states of different pages apart as types.
template <typename Kind>
struct EditingLockState {
    std::optional<QString> errorMessage;
    bool isLoading = false;
    bool isEditingEnabled = false;

    bool operator==(const EditingLockState&) const = default;

    OrderedJsonObject toJson() const {
        OrderedJsonObject json;
        json.insert("errorMessage", errorMessage)
            .insert("isLoading", isLoading)
            .insert("isEditingEnabled", isEditingEnabled);
        return json;
    }

    static JsonResult<EditingLockState> fromJson(const QJsonObject& json) {
        JsonObjectReader read(json, Kind::recordName);
        EditingLockState state{
            .errorMessage = read.optionalText("errorMessage"),
            .isLoading = read.converted("isLoading", &readStateFlag),
            .isEditingEnabled = read.converted("isEditingEnabled", &readStateFlag),
        };
        return read.result(std::move(state));
    }
};
