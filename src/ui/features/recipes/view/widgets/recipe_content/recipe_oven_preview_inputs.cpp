/*
 * Adds up the step times in a 64-bit total, zero without steps.
 */
#include "ui/features/recipes/view/widgets/recipe_content/recipe_oven_preview_inputs.h"

qint64 RecipeOvenPreviewInputs::totalCookingTime() const {
    qint64 total = 0;
    for (const RecipeStep& step : recipe.recipeSteps)
        total += step.cookingTime;
    return total;
}
