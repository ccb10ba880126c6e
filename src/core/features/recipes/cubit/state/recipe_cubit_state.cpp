/*
 * Works out from one state what the list shows, what an upload would leave and how much is
 * unsaved. The displayed list takes no notice of deleteIds, while the upload list applies them.
 * The unsaved count rests on the pending title check, which compares the selection with the
 * displayed list.
 */
#include "core/features/recipes/cubit/state/recipe_cubit_state.h"

#include "core/features/recipes/cubit/state/upload_merge.h"
#include "core/shared/cubit_contracts/state_json.h"

QList<Recipe> RecipeCubitState::recipesWithChanges() const {
    const RecipeChangeList& local = changes.recipes;
    QList<Recipe> shown;
    const QList<Recipe> server = recipes.value_or(QList<Recipe>{});
    shown.reserve(server.size() + local.size());
    for (const Recipe& recipe : server) {
        const Recipe* changed = local.find(recipe.deviceUuid);
        shown.append(changed ? *changed : recipe);
    }
    for (const Recipe& recipe : local) {
        // Changes to server recipes were placed by the loop above; appending them here would show
        // an edited recipe twice.
        if (recipe.id == 0)
            shown.append(recipe);
    }
    return shown;
}

QList<Recipe> RecipeCubitState::recipesAfterUpload() const {
    return upload_merge::recipesAfterUpload(recipes.value_or(QList<Recipe>{}), changes.recipes,
                                            changes.deleteIds);
}

qsizetype RecipeCubitState::changesCount() const {
    return changes.recipes.size() + changes.deleteIds.size();
}

bool RecipeCubitState::hasPendingTitleEdit() const {
    // The comparison covers the whole recipe, so an edit not yet applied matches no shown recipe.
    // Once applied, its copy in the changes matches again.
    return selectedRecipe &&
           (pendingTitlePicture || !recipesWithChanges().contains(*selectedRecipe));
}

qsizetype RecipeCubitState::unsavedChangesCount() const {
    // Two changed recipes and one deletion count 3. A pending title edit makes it 4, unless its
    // recipe is one of the two and so already counted.
    const bool pendingOutsideChanges =
        hasPendingTitleEdit() && !changes.recipes.find(selectedRecipe->deviceUuid);
    return changesCount() + (pendingOutsideChanges ? 1 : 0);
}

bool RecipeCubitState::hasUnsavedChanges() const {
    return unsavedChangesCount() > 0;
}

// The pending picture is the title editor's note, not part of the state's recorded form.
OrderedJsonObject RecipeCubitState::toJson() const {
    OrderedJsonObject json;
    // The order of a QSet is not fixed, so the checks are sorted to let equal states write equal
    // JSON.
    json.insert("selectedRecipe", selectedRecipe)
        .insert("selectedStep", selectedStep)
        .insert("recipes", recipes)
        .insert("errorMessage", errorMessage)
        .insert("recipeNameFilter", recipeNameFilter)
        .insert("isLoading", isLoading)
        .insert("isEditingEnabled", isEditingEnabled)
        .insert("checkedItems", sortedKeys(checkedItems))
        .insert("constraints", constraints.names())
        .insert("changes", changes);
    return json;
}
