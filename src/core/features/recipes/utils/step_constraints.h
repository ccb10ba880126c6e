#pragma once

#include "core/features/recipes/utils/recipe_constraints.h"

#include <QtGlobal>

// The constraint values that belong to one step, so that rules and tables written once per
// step pick the right value by step number.
struct StepConstraints {
    RecipeConstraints grill;
    RecipeConstraints grillPowerHigh;
    RecipeConstraints microwave;
    RecipeConstraints convection;
    RecipeConstraints fan;
    RecipeConstraints fanOff;
    RecipeConstraints timer;
    RecipeConstraints microwavePower9; // 1050 W
    RecipeConstraints microwavePower8; // 900 W
    RecipeConstraints microwavePower7; // 800 W
    RecipeConstraints microwavePower6; // 700 W
    RecipeConstraints microwavePower5; // 600 W
    RecipeConstraints timer10m;
    RecipeConstraints timer1m;
    RecipeConstraints timer10s;
    RecipeConstraints timer1s;

    // Steps 1, 2 and 3; null for any other number.
    static const StepConstraints* of(qint64 stepNumber);
};
