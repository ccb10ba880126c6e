/*
 * Corrects a recipe by running ordinary edit commands on its steps wherever the validator's
 * constraints forbid a setting. The constraint set is computed afresh after each correction, so
 * every later test sees the recipe as it then stands. The set returned therefore belongs to the
 * recipe returned.
 */
#include "core/features/recipes/utils/recipe_repair.h"

#include "core/features/recipes/utils/recipe_commands.h"
#include "core/features/recipes/utils/step_constraints.h"

namespace {
using C = RecipeConstraints;

constexpr qint64 step1PowerCap = 800;

void applyToStep(const RecipeAction& action, Recipe& recipe, qint64 stepNumber) {
    recipe.recipeSteps = recipe_commands::applyToStepNumber(action, recipe, stepNumber);
}

// Exactly 800 W is not above the cap, and neither is a recipe without step 1.
bool powerAboveCap(const Recipe& recipe) {
    const auto step1 = recipe.getStep(1);
    return step1 && step1->microwavePower > step1PowerCap;
}
} // namespace

namespace recipe_repair {

RepairedRecipe applyConstraints(const RecipeValidator& validator, Recipe recipe) {
    RecipeConstraintSet constraints = validator.validate(recipe);
    // Changes the recipe and the constraints together; correcting without validating again would
    // leave the later tests with stale constraints.
    const auto correct = [&](const RecipeAction& action, qint64 stepNumber) {
        applyToStep(action, recipe, stepNumber);
        constraints = validator.validate(recipe);
    };

    const bool topPowersDisabled = constraints.contains(C::disableMicrowavePower9Step1) ||
                                   constraints.contains(C::disableMicrowavePower8Step1);
    if (topPowersDisabled && powerAboveCap(recipe))
        correct(SetMicrowavePower{step1PowerCap}, 1);

    for (qint64 n : {1, 2, 3}) {
        // The pointer is used unchecked, which relies on steps 1 to 3 having an entry.
        if (constraints.contains(StepConstraints::of(n)->timer))
            correct(SetCookingTimer{CookingTimerOptionValue::clear}, n);
    }

    if (constraints.contains(C::disableStep2))
        correct(ClearRecipeStep{}, 2);
    // Tested against the constraints as they are after step 2 was cleared.
    if (constraints.contains(C::disableStep3))
        correct(ClearRecipeStep{}, 3);

    // A fan switched off in one step can change what the next pass allows.
    for (int pass = 0; pass < 2; ++pass) {
        for (qint64 n : {1, 2, 3}) {
            recipe = applyFanConstraints(constraints, std::move(recipe), n);
            constraints = validator.validate(recipe);
        }
    }
    return {std::move(recipe), constraints};
}

Recipe applyFanConstraints(const RecipeConstraintSet& constraints, Recipe recipe,
                           qint64 stepNumber) {
    const StepConstraints* values = StepConstraints::of(stepNumber);
    // A step number without an entry leaves the recipe as it is.
    if (values && constraints.contains(values->fan))
        applyToStep(SetFanSpeed{FanSpeedOptionValue::off}, recipe, stepNumber);
    return recipe;
}

} // namespace recipe_repair
