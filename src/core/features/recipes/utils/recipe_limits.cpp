/*
 * Picks a step's longest time: 1800 s without microwave, otherwise 600 s for step 3 and 300 s for
 * others.
 */
#include "core/features/recipes/utils/recipe_limits.h"

namespace recipe_limits {

qint64 timeLimit(const RecipeStep& step, qint64 n) {
    if (step.microwavePower <= 0)
        return longestTime;
    return n == 3 ? longestMicrowaveTimeStep3 : longestMicrowaveTimeSteps12;
}

} // namespace recipe_limits
