#pragma once

#include "core/data/models/recipe/recipe.h"
#include "core/features/recipes/utils/recipe_constraint_set.h"
#include "core/features/recipes/utils/recipe_validator.h"

// A step-edited recipe brought back into line with the validator, with the constraints that
// hold for it afterwards.
struct RepairedRecipe {
    Recipe recipe;
    RecipeConstraintSet constraints;
};

namespace recipe_repair {

// Validates, then corrects in a fixed order, validating again after each correction: a
// step-1 microwave above 800 W where 1050 W and 900 W are disabled, the time of every step
// whose timer is disabled, the disabled steps 2 and 3 (cleared), and twice over the fans that
// are disabled. Clearing step 1's time therefore clears steps 2 and 3 as well.
RepairedRecipe applyConstraints(const RecipeValidator& validator, Recipe recipe);

// The recipe with the fan of that step switched off when the constraints disable it.
Recipe applyFanConstraints(const RecipeConstraintSet& constraints, Recipe recipe,
                           qint64 stepNumber);

} // namespace recipe_repair
