#pragma once

#include "core/data/models/recipe/recipe.h"
#include "core/features/recipes/utils/recipe_constraint_set.h"
#include "core/features/recipes/utils/validator.h"

// The settings that must not be used on a recipe in its present state: 22 fixed rules over
// its three steps, found by step number. A missing step makes the rules that need it give
// nothing. Pure: no state between calls, the recipe is never changed.
class RecipeValidator : public Validator<Recipe, RecipeConstraintSet> {
public:
    RecipeValidator();
};
