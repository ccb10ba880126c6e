/*
 * Gives each constraint its name by using its numeric value as an index into a fixed table.
 */
#include "core/features/recipes/utils/recipe_constraints.h"

#include <array>

namespace {
// The order must be that of the RecipeConstraints enumerators, even where it looks uneven, as with
// microwave step 2 before step 1. Swapped entries compile and give wrong names. A surplus entry
// fails to compile, but a missing one shifts the names after it and leaves a null pointer at the
// end.
constexpr std::array<const char*, recipeConstraintsCount> constraintNames{
    "disableStep2",
    "disableStep3",
    "disableGrillStep1",
    "disableGrillStep2",
    "disableGrillStep3",
    "disableGrillPowerHighStep1",
    "disableGrillPowerHighStep2",
    "disableGrillPowerHighStep3",
    "disableMicrowaveStep2",
    "disableMicrowaveStep1",
    "disableMicrowaveStep3",
    "disableConvectionStep1",
    "disableConvectionStep2",
    "disableConvectionStep3",
    "disableFanStep1",
    "disableFanStep2",
    "disableFanStep3",
    "disableFanStep1Off",
    "disableFanStep2Off",
    "disableFanStep3Off",
    "disableTimerStep1",
    "disableTimerStep2",
    "disableTimerStep3",
    "disableMicrowavePower9Step1",
    "disableMicrowavePower8Step1",
    "disableMicrowavePower7Step1",
    "disableMicrowavePower6Step1",
    "disableMicrowavePower5Step1",
    "disableMicrowavePower9Step2",
    "disableMicrowavePower8Step2",
    "disableMicrowavePower7Step2",
    "disableMicrowavePower6Step2",
    "disableMicrowavePower5Step2",
    "disableMicrowavePower9Step3",
    "disableMicrowavePower8Step3",
    "disableMicrowavePower7Step3",
    "disableMicrowavePower6Step3",
    "disableMicrowavePower5Step3",
    "disableTimer10mStep1",
    "disableTimer1mStep1",
    "disableTimer10sStep1",
    "disableTimer1sStep1",
    "disableTimer10mStep2",
    "disableTimer1mStep2",
    "disableTimer10sStep2",
    "disableTimer1sStep2",
    "disableTimer10mStep3",
    "disableTimer1mStep3",
    "disableTimer10sStep3",
    "disableTimer1sStep3",
};
} // namespace

// The index is not checked, so the value must be a real enumerator below recipeConstraintsCount.
QString recipeConstraintName(RecipeConstraints constraint) {
    return QString::fromLatin1(constraintNames[static_cast<std::size_t>(constraint)]);
}
