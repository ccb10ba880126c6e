#pragma once

#include "core/data/convertors/ordered_json_object.h"
#include "core/data/models/recipe/recipe.h"
#include "core/data/models/recipe_step/recipe_step.h"
#include "core/features/recipes/cubit/state/local_recipe_changes.h"
#include "core/features/recipes/utils/recipe_constraint_set.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// The recipe editor: the server list, the recipe and step being edited and the local changes
// not yet uploaded.
struct RecipeCubitState {
    std::optional<Recipe> selectedRecipe;                   // with its edits
    std::optional<RecipeStep> selectedStep;                 // a step of selectedRecipe
    std::optional<QList<Recipe>> recipes = QList<Recipe>{}; // as last downloaded or uploaded
    std::optional<QString> errorMessage;
    std::optional<QString> recipeNameFilter;
    bool isLoading = false;
    bool isEditingEnabled = false;
    QSet<QString> checkedItems;      // deviceUuids of the checked recipes
    RecipeConstraintSet constraints; // of the selected recipe
    LocalRecipeChanges changes;
    // A picture picked for the selected recipe's title and not applied yet; it lives in the
    // title editor, which reports it here so that leaving the recipe does not drop it unasked.
    bool pendingTitlePicture = false;

    bool operator==(const RecipeCubitState&) const = default;

    // The server list with each recipe in its local version, followed by the recipes of the
    // local changes that the back-end does not store yet (id 0). The recipe list shows it.
    QList<Recipe> recipesWithChanges() const;
    // The recipes as they would be after an upload: the server list without the deleted ones,
    // each in the last local change of its deviceUuid when there is one, followed by the
    // changes that no server recipe has, each where its deviceUuid first comes in the changes:
    // every change put in place by deviceUuid or appended, one after another. Linear in the
    // recipes: each finds its change through an index by deviceUuid.
    QList<Recipe> recipesAfterUpload() const;
    // Changed or new recipes plus deleted ones: what an upload would send.
    qsizetype changesCount() const;
    // A title edit of the selected recipe that Apply has not recorded yet: a typed name,
    // number, colour, transparency or zoom, or a picked picture.
    bool hasPendingTitleEdit() const;
    // The recorded changes, plus one for a pending title edit of a recipe not among them:
    // what a download would discard.
    qsizetype unsavedChangesCount() const;
    bool hasUnsavedChanges() const;

    OrderedJsonObject toJson() const;
};
