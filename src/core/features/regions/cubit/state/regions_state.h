#pragma once

#include "core/data/convertors/ordered_json_object.h"
#include "core/data/models/region/region.h"

#include <QList>
#include <QString>

#include <optional>

// The regions of the organisation and the regions page's editing lock.
struct RegionsState {
    std::optional<QString> errorMessage;
    bool isLoading = false;
    bool isEditingEnabled = false;
    QList<Region> regions;

    bool operator==(const RegionsState&) const = default;

    // Written for diagnostics only; nothing reads it back.
    OrderedJsonObject toJson() const;
};
