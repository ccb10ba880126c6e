/*
 * Finds a step by its number with a linear search and returns a copy, or none when no step
 * matches.
 */
#include "core/data/models/recipe/recipe.h"

#include <algorithm>

std::optional<RecipeStep> Recipe::getStep(qint64 stepNumber) const {
    const auto found =
        std::find_if(recipeSteps.cbegin(), recipeSteps.cend(),
                     [&](const RecipeStep& step) { return step.stepNumber == stepNumber; });
    if (found == recipeSteps.cend())
        return std::nullopt;
    return *found;
}
