/*
 * Writes the regions state into one JSON object, the error and flags before the list.
 */
#include "core/features/regions/cubit/state/regions_state.h"

OrderedJsonObject RegionsState::toJson() const {
    OrderedJsonObject json;
    json.insert("errorMessage", errorMessage)
        .insert("isLoading", isLoading)
        .insert("isEditingEnabled", isEditingEnabled)
        .insert("regions", regions);
    return json;
}
