#pragma once

#include "core/data/convertors/json_result.h"
#include "core/data/convertors/ordered_json_object.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// The posting of transfer events; no screen shows it.
struct UserEventCubitState {
    std::optional<QString> errorMessage; // of the last failed post
    bool isLoading = false;

    bool operator==(const UserEventCubitState&) const = default;

    OrderedJsonObject toJson() const;
    static JsonResult<UserEventCubitState> fromJson(const QJsonObject& json);
};
