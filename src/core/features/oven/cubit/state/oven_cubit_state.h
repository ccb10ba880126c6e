#pragma once

#include "core/data/convertors/json_result.h"
#include "core/data/convertors/ordered_json_object.h"
#include "core/data/models/oven/oven.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The ovens of the user's store and the current oven, to which transfers go.
struct OvenCubitState {
    QList<Oven> ovens; // in the order the oven choice lists them
    std::optional<Oven> selectedOven;
    std::optional<QString> errorMessage; // of the last failed back-end call
    bool isLoading = false;

    bool operator==(const OvenCubitState&) const = default;

    // Whether the oven with that id is the current one already, so that choosing or saving it
    // keeps the settings loaded for it.
    bool isCurrent(const std::optional<qint64>& ovenId) const {
        return selectedOven && selectedOven->id == ovenId;
    }

    OrderedJsonObject toJson() const;
    static JsonResult<OvenCubitState> fromJson(const QJsonObject& json);
};
