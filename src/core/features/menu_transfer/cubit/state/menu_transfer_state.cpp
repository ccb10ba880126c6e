/*
 * Writes the state as an ordered JSON object, inserting the keys in a chain and in the same order
 * as the fields tuple of the state lists them.
 */
#include "core/features/menu_transfer/cubit/state/menu_transfer_state.h"

OrderedJsonObject MenuTransferState::toJson() const {
    OrderedJsonObject json;
    json.insert("isLoading", isLoading)
        .insert("isEditingEnabled", isEditingEnabled)
        .insert("hierarchyRoot", hierarchyRoot)
        .insert("recipeHistories", recipeHistories)
        .insert("selectedRecipeHistory", selectedRecipeHistory)
        .insert("selectedHierarchyNode", selectedHierarchyNode)
        .insert("errorMessage", errorMessage);
    return json;
}
