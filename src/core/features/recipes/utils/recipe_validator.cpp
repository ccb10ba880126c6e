/*
 * Turns a recipe into the set of constraints that its present settings give rise to. Rules over a
 * single step are written once and bound to a step number by stepRule, while rules that span steps
 * look their steps up themselves with findStep. Each rule works from the recipe alone and never
 * sees what another rule gave, and the base class unites the results in list order. The step
 * numbers used here stay within 1 to 3, because the result of StepConstraints::of is dereferenced
 * without a null check.
 */
#include "core/features/recipes/utils/recipe_validator.h"

#include "core/features/recipes/utils/recipe_limits.h"
#include "core/features/recipes/utils/step_constraints.h"

#include <algorithm>

namespace {
using RecipeRule = Rule<Recipe, RecipeConstraintSet>;
using C = RecipeConstraints;

constexpr qint64 grillHigh = 2;

// The pointer leads into the recipe's own list, so it holds only while that recipe lives
// unchanged. With duplicate step numbers the first one counts.
const RecipeStep* findStep(const Recipe& recipe, qint64 stepNumber) {
    const auto& steps = recipe.recipeSteps;
    const auto step = std::find_if(steps.cbegin(), steps.cend(), [stepNumber](const auto& s) {
        return s.stepNumber == stepNumber;
    });
    return step == steps.cend() ? nullptr : &*step;
}

// These are the powers of the microwavePower9 and microwavePower8 buttons. In steps 1 and 2 the
// lock works both ways: these powers block high grill and convection, and either of those blocks
// these two buttons.
bool isTopPower(const RecipeStep& step) {
    return step.microwavePower == 1050 || step.microwavePower == 900;
}

// A rule over one step that gives nothing when the recipe lacks that step.
RecipeRule stepRule(qint64 stepNumber,
                    RecipeConstraintSet (*check)(const RecipeStep&, qint64 stepNumber)) {
    return RecipeRule([stepNumber, check](const Recipe& recipe) {
        const RecipeStep* step = findStep(recipe, stepNumber);
        return step ? check(*step, stepNumber) : RecipeConstraintSet{};
    });
}

// At most two heating modes at once: the two that are on lock out the third.
RecipeConstraintSet noGrillBesideMicrowaveAndConvection(const RecipeStep& step, qint64 n) {
    if (step.microwavePower != 0 && step.convectionOven != 0)
        return {StepConstraints::of(n)->grill};
    return {};
}

RecipeConstraintSet noConvectionBesideMicrowaveAndGrill(const RecipeStep& step, qint64 n) {
    if (step.microwavePower != 0 && step.grill != 0)
        return {StepConstraints::of(n)->convection};
    return {};
}

RecipeConstraintSet noMicrowaveBesideGrillAndConvection(const RecipeStep& step, qint64 n) {
    if (step.grill != 0 && step.convectionOven != 0)
        return {StepConstraints::of(n)->microwave};
    return {};
}

// Convection or grill need the fan; without both the fan has nothing to do.
RecipeConstraintSet fanSpeedRule(const RecipeStep& step, qint64 n) {
    if (step.convectionOven > 0 || step.grill != 0)
        return {StepConstraints::of(n)->fanOff};
    // The grill is off here and convection is zero or below. A negative convection value gives
    // neither fan nor fanOff.
    if (step.convectionOven == 0)
        return {StepConstraints::of(n)->fan};
    return {};
}

// Microwave alone at 600 W is refused in step 1 and allowed in steps 2 and 3. With the grill
// added, two modes are on and step 1 is allowed too.
bool timerAllowed(const RecipeStep& step, qint64 n) {
    const bool microwave = step.microwavePower > 0;
    const bool convection = step.convectionOven > 0;
    const bool grill = step.grill != 0;
    const bool convectionOnly = convection && !microwave && !grill;
    const bool grillOnly = grill && !microwave && !convection;
    const bool microwaveOnly = microwave && !grill && !convection && n != 1;
    // Counted with != 0, unlike the > 0 tests above, so a negative convection value counts as a
    // mode: alone it makes 1 and gives no timer, but beside the microwave in step 1 it makes 2 and
    // the timer is allowed.
    const int modesOn =
        int(step.microwavePower != 0) + int(step.grill != 0) + int(step.convectionOven != 0);
    return convectionOnly || grillOnly || microwaveOnly || modesOn == 2;
}

// No mode, all three modes, and microwave alone in step 1 cannot be timed.
RecipeConstraintSet timerAvailableRule(const RecipeStep& step, qint64 n) {
    if (timerAllowed(step, n))
        return {};
    return {StepConstraints::of(n)->timer};
}

// An increment button is disabled when pressing it would pass the step's time limit.
RecipeConstraintSet timerRule(const RecipeStep& step, qint64 n) {
    // With 45 seconds left the 10 minute and 1 minute buttons go and the smaller two stay; with
    // exactly 600 left all four stay. A cooking time at or over the limit leaves zero or less,
    // which disables all four.
    const qint64 remaining = recipe_limits::timeLimit(step, n) - step.cookingTime;
    const StepConstraints& values = *StepConstraints::of(n);
    RecipeConstraintSet result;
    if (remaining < 600)
        result.insert(values.timer10m);
    if (remaining < 60)
        result.insert(values.timer1m);
    if (remaining < 10)
        result.insert(values.timer10s);
    if (remaining < 1)
        result.insert(values.timer1s);
    return result;
}

// limitMicrowavePowerRule gives these constraints as well, and the union keeps one of each.
// Running ahead of it, this rule decides their place in the result: grillPowerHigh of steps 1 and
// 2 comes before what that rule adds.
RecipeConstraintSet limitGrillPowerRule(const Recipe& recipe) {
    RecipeConstraintSet result;
    for (qint64 n : {1, 2}) {
        const RecipeStep* step = findStep(recipe, n);
        if (step && isTopPower(*step))
            result.insert(StepConstraints::of(n)->grillPowerHigh);
    }
    return result;
}

// Takes null for a missing step, so the result of findStep can be passed straight in. A grill
// value of 1 limits nothing; 2 does, as does convection above zero.
bool limitsMicrowavePower(const RecipeStep* step) {
    return step && (step->grill == grillHigh || step->convectionOven > 0);
}

RecipeConstraintSet limitMicrowavePowerRule(const Recipe& recipe) {
    RecipeConstraintSet result;
    for (qint64 n : {1, 2, 3}) {
        const RecipeStep* step = findStep(recipe, n);
        if (step && isTopPower(*step)) {
            result.insert(StepConstraints::of(n)->grillPowerHigh);
            result.insert(StepConstraints::of(n)->convection);
        }
    }
    // Step 3 is not looked at here; its high powers depend on the cooking time of step 2 below.
    for (qint64 n : {1, 2}) {
        if (limitsMicrowavePower(findStep(recipe, n))) {
            result.insert(StepConstraints::of(n)->microwavePower9);
            result.insert(StepConstraints::of(n)->microwavePower8);
        }
    }
    // While step 2 runs, step 3 may use at most 600 W.
    const RecipeStep* step2 = findStep(recipe, 2);
    // Only step 2 has to exist, so the step 3 values are given even for a recipe without a step 3.
    // With 30 seconds in step 2, the 1050, 900, 800 and 700 W buttons of step 3 are disabled and
    // microwavePower5, 600 W, stays.
    if (step2 && step2->cookingTime > 0) {
        const StepConstraints& step3 = *StepConstraints::of(3);
        result.unite({step3.microwavePower9, step3.microwavePower8, step3.microwavePower7,
                      step3.microwavePower6});
    }
    return result;
}

// A step without time ends the program, so the steps after it cannot be used.
RecipeConstraintSet step1AvailabilityRule(const Recipe& recipe) {
    // A missing step 1 is not the same as one with zero time: it disables nothing.
    const RecipeStep* step = findStep(recipe, 1);
    if (step && step->cookingTime == 0)
        return {C::disableStep2, C::disableStep3};
    return {};
}

RecipeConstraintSet step2AvailabilityRule(const Recipe& recipe) {
    const RecipeStep* step = findStep(recipe, 2);
    if (step && step->cookingTime == 0)
        return {C::disableStep3};
    return {};
}

// The order here is the order of the constraints in the result: six rules for step 1, six for step
// 2, six for step 3, then the four over the whole recipe. A new step rule belongs inside the loop,
// a rule that compares steps after it.
QList<RecipeRule> recipeRules() {
    QList<RecipeRule> rules;
    for (qint64 n : {1, 2, 3}) {
        rules.append(stepRule(n, &noGrillBesideMicrowaveAndConvection));
        rules.append(stepRule(n, &noConvectionBesideMicrowaveAndGrill));
        rules.append(stepRule(n, &noMicrowaveBesideGrillAndConvection));
        rules.append(stepRule(n, &fanSpeedRule));
        rules.append(stepRule(n, &timerAvailableRule));
        rules.append(stepRule(n, &timerRule));
    }
    rules.append(RecipeRule(&limitGrillPowerRule));
    rules.append(RecipeRule(&limitMicrowavePowerRule));
    rules.append(RecipeRule(&step1AvailabilityRule));
    rules.append(RecipeRule(&step2AvailabilityRule));
    return rules;
}
} // namespace

// The rules are built once per validator and handed to the base class, whose validate runs them.
RecipeValidator::RecipeValidator()
    : Validator(recipeRules()) {}
