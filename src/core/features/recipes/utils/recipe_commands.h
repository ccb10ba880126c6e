#pragma once

#include "core/data/models/recipe/recipe.h"
#include "core/data/models/recipe_step/recipe_step.h"
#include "core/features/recipes/utils/recipe_action.h"

#include <QList>

#include <optional>

// The arithmetic of the edit commands. Pure functions: they return new values and change
// nothing in place. Steps are found by deviceUuid, never by list position.
namespace recipe_commands {

// The recipe's step list after a step command on the target step. The recipe's own version
// of the step is the base of the change. A command that changes nothing still puts the step
// in sequence (sequence 1); a change carries the base's sequence. Without a target, or with
// one the recipe does not hold, the list comes back unchanged.
QList<RecipeStep> applyRecipeStepAction(const RecipeAction& action, const Recipe& recipe,
                                        const std::optional<RecipeStep>& target);

// The step list after the command on the recipe's step with that step number; unchanged
// when there is none.
QList<RecipeStep> applyToStepNumber(const RecipeAction& action, const Recipe& recipe,
                                    qint64 stepNumber);

// The recipe with the one field of a title command replaced; a step command changes nothing.
Recipe applyRecipeAction(const RecipeAction& action, const Recipe& recipe);

} // namespace recipe_commands
