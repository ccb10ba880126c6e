/*
 * Maps a step number to its row of constraint values in a fixed table, so that callers can write
 * one rule for all steps and pick the enum values by number.
 */
#include "core/features/recipes/utils/step_constraints.h"

#include <array>

namespace {
using C = RecipeConstraints;

// Each row is filled by position and must follow the member order of StepConstraints. All members
// share one type, so two swapped values would still compile and disable the wrong button. The row
// for step 1 comes first.
constexpr std::array<StepConstraints, 3> constraintsPerStep{{
    {C::disableGrillStep1, C::disableGrillPowerHighStep1, C::disableMicrowaveStep1,
     C::disableConvectionStep1, C::disableFanStep1, C::disableFanStep1Off, C::disableTimerStep1,
     C::disableMicrowavePower9Step1, C::disableMicrowavePower8Step1, C::disableMicrowavePower7Step1,
     C::disableMicrowavePower6Step1, C::disableMicrowavePower5Step1, C::disableTimer10mStep1,
     C::disableTimer1mStep1, C::disableTimer10sStep1, C::disableTimer1sStep1},
    {C::disableGrillStep2, C::disableGrillPowerHighStep2, C::disableMicrowaveStep2,
     C::disableConvectionStep2, C::disableFanStep2, C::disableFanStep2Off, C::disableTimerStep2,
     C::disableMicrowavePower9Step2, C::disableMicrowavePower8Step2, C::disableMicrowavePower7Step2,
     C::disableMicrowavePower6Step2, C::disableMicrowavePower5Step2, C::disableTimer10mStep2,
     C::disableTimer1mStep2, C::disableTimer10sStep2, C::disableTimer1sStep2},
    {C::disableGrillStep3, C::disableGrillPowerHighStep3, C::disableMicrowaveStep3,
     C::disableConvectionStep3, C::disableFanStep3, C::disableFanStep3Off, C::disableTimerStep3,
     C::disableMicrowavePower9Step3, C::disableMicrowavePower8Step3, C::disableMicrowavePower7Step3,
     C::disableMicrowavePower6Step3, C::disableMicrowavePower5Step3, C::disableTimer10mStep3,
     C::disableTimer1mStep3, C::disableTimer10sStep3, C::disableTimer1sStep3},
}};
} // namespace

const StepConstraints* StepConstraints::of(qint64 stepNumber) {
    if (stepNumber < 1 || stepNumber > qint64(constraintsPerStep.size()))
        return nullptr;
    // Step 1 is at index 0 and step 3 at index 2; the check above keeps the index in range. The
    // table is static, so the pointer stays valid and the caller must not delete it.
    return &constraintsPerStep[stepNumber - 1];
}
