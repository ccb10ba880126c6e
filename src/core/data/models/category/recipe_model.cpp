/*
 * Builds the recipe payload of a menu row, either from a recipe of the menu tree or from a whole
 * Recipe. Both ways copy the plain fields and convert the steps through the same helper, so the
 * steps come out alike.
 */
#include "core/data/models/category/recipe_model.h"

namespace menu {

namespace {
// Gives one StepModel for each step, in the same order; an empty list gives an empty list.
QList<StepModel> stepModels(const QList<RecipeStep>& recipeSteps) {
    QList<StepModel> steps;
    steps.reserve(recipeSteps.size());
    for (const RecipeStep& step : recipeSteps)
        steps.append(StepModel::fromRecipeStep(step));
    return steps;
}
} // namespace

RecipeModel RecipeModel::fromRecipeChild(const RecipeChild& child) {
    return RecipeModel{
        .id = child.id,
        .name = child.name,
        .number = child.number,
        .image = child.image,
        .imageZoom = child.imageZoom,
        .transparency = child.transparency,
        .color = child.color,
        .imageData = child.imageData,
        .recipeSteps = stepModels(child.recipeSteps),
        .indexNumber = child.indexNumber,
    };
}

RecipeModel RecipeModel::fromRecipe(const Recipe& recipe) {
    // The 0 in indexNumber holds until the row is numbered: HierarchyItem::numberAt then writes
    // the row's position over it, and the row's id and recipeNumber over id and number.
    return RecipeModel{
        .id = recipe.id,
        .name = recipe.name,
        .number = recipe.number,
        .image = recipe.image,
        .imageZoom = recipe.imageZoom,
        .transparency = recipe.transparency,
        .color = recipe.color,
        .imageData = recipe.imageData,
        .recipeSteps = stepModels(recipe.recipeSteps),
        .indexNumber = 0,
    };
}

} // namespace menu
