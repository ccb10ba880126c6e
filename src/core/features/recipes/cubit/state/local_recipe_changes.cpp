/*
 * Converts between the editor's shared list and the plain record; JSON is written through the
 * record, so both have one form.
 */
#include "core/features/recipes/cubit/state/local_recipe_changes.h"

LocalRecipeChanges::LocalRecipeChanges(const RecipeChanges& changes)
    : revisionName(changes.revisionName)
    , recipes(changes.recipes)
    , deleteIds(changes.deleteIds) {}

RecipeChanges LocalRecipeChanges::toRecipeChanges() const {
    return RecipeChanges{
        .revisionName = revisionName, .recipes = recipes.toList(), .deleteIds = deleteIds};
}

OrderedJsonObject LocalRecipeChanges::toJson() const {
    return toRecipeChanges().toJson();
}
