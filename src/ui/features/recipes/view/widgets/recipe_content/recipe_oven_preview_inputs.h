#pragma once

#include "core/data/models/recipe/recipe.h"
#include "core/data/models/recipe_step/recipe_step.h"
#include "core/features/recipes/utils/recipe_constraint_set.h"

#include <optional>

// What the oven preview shows: the recipe, the step being edited, the editing lock, the
// validator's constraints and the current oven's temperature unit.
struct RecipeOvenPreviewInputs {
    Recipe recipe;
    std::optional<RecipeStep> selectedStep;
    bool isEditingEnabled = false;
    RecipeConstraintSet constraints;
    std::optional<qint64> temperatureUnit;

    bool operator==(const RecipeOvenPreviewInputs&) const = default;

    // The sum of the steps' cooking times, in seconds.
    qint64 totalCookingTime() const;
};
