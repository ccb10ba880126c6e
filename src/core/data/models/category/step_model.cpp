/*
 * Copies a recipe step's nine values into a menu row's step; a StepModel member not listed here
 * would keep its default of 0.
 */
#include "core/data/models/category/step_model.h"

namespace menu {

StepModel StepModel::fromRecipeStep(const RecipeStep& step) {
    return StepModel{
        .id = step.id,
        .stepNumber = step.stepNumber,
        .cookingTime = step.cookingTime,
        .microwavePower = step.microwavePower,
        .fanSpeed = step.fanSpeed,
        .convectionOven = step.convectionOven,
        .grill = step.grill,
        .buzzer = step.buzzer,
        .sequence = step.sequence,
    };
}

} // namespace menu
