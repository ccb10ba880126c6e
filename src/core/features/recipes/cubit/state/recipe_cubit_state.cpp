#include "core/features/recipes/cubit/state/recipe_cubit_state.h"

#include "core/shared/cubit_contracts/state_json.h"

#include <QHash>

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
        if (recipe.id == 0)
            shown.append(recipe);
    }
    return shown;
}

QList<Recipe> RecipeCubitState::recipesAfterUpload() const {
    const RecipeChangeList& local = changes.recipes;
    const QSet<qint64> deleted(changes.deleteIds.cbegin(), changes.deleteIds.cend());
    // Where the last change of each identity stands, which is the one an upload keeps; the keys
    // view the state's own texts.
    QHash<QStringView, qsizetype> lastChangeAt;
    lastChangeAt.reserve(local.size());
    qsizetype position = 0;
    for (const Recipe& recipe : local)
        lastChangeAt.insert(recipe.deviceUuid, position++);
    QList<bool> placed(local.size(), false);
    const auto place = [&](qsizetype last, QList<Recipe>& after) {
        placed[last] = true;
        after.append(local.at(last));
    };
    const QList<Recipe> server = recipes.value_or(QList<Recipe>{});
    QList<Recipe> after;
    after.reserve(server.size() + local.size());
    for (const Recipe& recipe : server) {
        if (deleted.contains(recipe.id))
            continue;
        const auto change = lastChangeAt.constFind(recipe.deviceUuid);
        if (change == lastChangeAt.cend())
            after.append(recipe);
        else
            place(*change, after);
    }
    // The changes no server recipe has, each where its identity first comes.
    for (const Recipe& recipe : local) {
        const qsizetype last = lastChangeAt.value(recipe.deviceUuid);
        if (!placed.at(last))
            place(last, after);
    }
    return after;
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
        hasPendingTitleEdit() && !changes.recipes.find(selectedRecipe->deviceUuid);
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
