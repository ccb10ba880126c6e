#pragma once

#include "core/data/models/recipe_step/recipe_step.h"
#include "core/features/recipes/utils/recipe_constraint_set.h"

#include <optional>

// What a settings panel shows: the selected step (none: no step selected), the constraints
// of the recipe, the editing lock and the current oven's temperature unit.
struct SettingsPanelInputs {
    std::optional<RecipeStep> step;
    RecipeConstraintSet constraints;
    bool isEditingEnabled = false;
    // The step itself is disabled (its card shows so): all its options are disabled too,
    // so that a step the validator rules out is not edited through its panel.
    bool isStepDisabled = false;
    std::optional<qint64> temperatureUnit;

    bool operator==(const SettingsPanelInputs&) const = default;
};
