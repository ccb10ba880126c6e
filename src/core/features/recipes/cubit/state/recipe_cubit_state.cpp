#include "features/recipes/cubit/state/recipe_cubit_state.h"

#include "shared/cubit_contracts/state_json.h"

OrderedJsonObject RecipeCubitState::toJson() const {
    OrderedJsonObject json;
    json.insert("selectedRecipe", selectedRecipe)
        .insert("selectedStep", selectedStep)
        .insert("recipes", recipes)
        .insert("errorMessage", errorMessage)
        .insert("recipeNameFilter", recipeNameFilter)
        .insert("isLoading", isLoading)
        .insert("isEditingEnabled", isEditingEnabled)
        .insert("checkedItems", sortedKeys(checkedItems))
        .insert("changes", changes);
    return json;
}
