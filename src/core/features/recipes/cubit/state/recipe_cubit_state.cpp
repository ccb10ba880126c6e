#include "core/features/recipes/cubit/state/recipe_cubit_state.h"

#include "core/shared/cubit_contracts/state_json.h"

#include <QHash>

#include <algorithm>

QList<Recipe> RecipeCubitState::recipesWithChanges() const {
    const QList<Recipe>& local = changes.recipes;
    QHash<QString, qsizetype> localByUuid;
    localByUuid.reserve(local.size());
    // The first local version of a deviceUuid wins, as a front-to-back search would find it.
    for (qsizetype i = local.size() - 1; i >= 0; --i)
        localByUuid.insert(local.at(i).deviceUuid, i);

    QList<Recipe> shown;
    const QList<Recipe> server = recipes.value_or(QList<Recipe>{});
    shown.reserve(server.size() + local.size());
    for (const Recipe& recipe : server) {
        const auto found = localByUuid.constFind(recipe.deviceUuid);
        shown.append(found == localByUuid.cend() ? recipe : local.at(*found));
    }
    for (const Recipe& recipe : local) {
        if (recipe.id == 0)
            shown.append(recipe);
    }
    return shown;
}

qsizetype RecipeCubitState::changesCount() const {
    return changes.recipes.size() + changes.deleteIds.size();
}

bool RecipeCubitState::hasPendingTitleEdit() const {
    return selectedRecipe &&
           (pendingTitlePicture || !recipesWithChanges().contains(*selectedRecipe));
}

qsizetype RecipeCubitState::unsavedChangesCount() const {
    const bool pendingOutsideChanges =
        hasPendingTitleEdit() &&
        std::none_of(changes.recipes.cbegin(), changes.recipes.cend(), [this](const Recipe& r) {
            return r.deviceUuid == selectedRecipe->deviceUuid;
        });
    return changesCount() + (pendingOutsideChanges ? 1 : 0);
}

bool RecipeCubitState::hasUnsavedChanges() const {
    return unsavedChangesCount() > 0;
}

// The pending picture is the title editor's note, not part of the state's recorded form.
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
        .insert("constraints", constraints.names())
        .insert("changes", changes);
    return json;
}
