/*
 * Supplies the buttons of the settings panels and tells which constraint governs each panel or
 * button. The lists pair a label with the value its button stands for. The mapping functions look
 * up the step's entry in StepConstraints and return one constraint from it, or none. They do not
 * judge whether that constraint is in force; that takes a constraint set, which the caller has to
 * consult. cookingTimeCommand then turns a pressed time button into the command to run.
 */
#include "core/features/recipes/utils/recipe_settings_options.h"

#include "core/features/recipes/utils/step_constraints.h"

namespace {
using Constraint = std::optional<RecipeConstraints>;
} // namespace

namespace recipe_settings_options {

QList<RecipeSettingsOption<qint64>> microwaveOptions() {
    QList<RecipeSettingsOption<qint64>> options;
    // The label comes from the number, so 900 reads "900W" and the last entry, which switches the
    // microwave off, "0W".
    for (qint64 watts : {1050, 900, 800, 700, 600, 500, 400, 300, 0})
        options.append({QString::number(watts) + QLatin1Char('W'), watts});
    return options;
}

QList<RecipeSettingsOption<qint64>> grillOptions() {
    return {{"HIGH", 2}, {"LOW", 1}, {"OFF", 0}};
}

QList<RecipeSettingsOption<ConvectionOptionValue>> convectionOptions() {
    return {{"-", ConvectionOptionValue::decrement},
            {"+", ConvectionOptionValue::increment},
            {"OFF", ConvectionOptionValue::off}};
}

QList<RecipeSettingsOption<FanSpeedOptionValue>> fanOptions() {
    return {{"-", FanSpeedOptionValue::decrement},
            {"+", FanSpeedOptionValue::increment},
            {"OFF", FanSpeedOptionValue::off}};
}

QList<RecipeSettingsOption<CookingTimerOptionValue>> cookingTimeOptions() {
    return {
        {"10m", CookingTimerOptionValue::minutes10}, {"10s", CookingTimerOptionValue::seconds10},
        {"1m", CookingTimerOptionValue::minutes1},   {"1s", CookingTimerOptionValue::seconds1},
        {"Clear", CookingTimerOptionValue::clear},   {"bell", CookingTimerOptionValue::bell}};
}

// The constraint on a whole panel; the functions below give those on single buttons.
Constraint constraintsMapping(PanelItem item, qint64 stepNumber) {
    const StepConstraints* step = StepConstraints::of(stepNumber);
    // A step number without an entry has no constraints, here and in the functions below.
    if (!step)
        return std::nullopt;
    switch (item) {
    case PanelItem::grill:
        return step->grill;
    case PanelItem::microwavePower:
        return step->microwave;
    case PanelItem::convectionOven:
        return step->convection;
    case PanelItem::fanSpeed:
        return step->fan;
    case PanelItem::timer:
        return step->timer;
    }
    return std::nullopt;
}

Constraint microwaveOptionConstraint(qint64 stepNumber, qint64 watts) {
    const StepConstraints* step = StepConstraints::of(stepNumber);
    if (!step)
        return std::nullopt;
    // The members count down with the power, from microwavePower9 for 1050 W to microwavePower5
    // for 600 W. The settings from 500 W down have no constraint of their own.
    switch (watts) {
    case 1050:
        return step->microwavePower9;
    case 900:
        return step->microwavePower8;
    case 800:
        return step->microwavePower7;
    case 700:
        return step->microwavePower6;
    case 600:
        return step->microwavePower5;
    default:
        return std::nullopt;
    }
}

Constraint grillOptionConstraint(qint64 stepNumber, qint64 grill) {
    const StepConstraints* step = StepConstraints::of(stepNumber);
    // Only HIGH, which is 2, has its own constraint; LOW and OFF depend on none here.
    if (!step || grill != 2)
        return std::nullopt;
    return step->grillPowerHigh;
}

Constraint fanOptionConstraint(qint64 stepNumber, FanSpeedOptionValue value) {
    const StepConstraints* step = StepConstraints::of(stepNumber);
    // Only the OFF button can be barred by itself, separately from the whole fan panel.
    if (!step || value != FanSpeedOptionValue::off)
        return std::nullopt;
    return step->fanOff;
}

Constraint cookingTimeOptionConstraint(qint64 stepNumber, CookingTimerOptionValue value) {
    const StepConstraints* step = StepConstraints::of(stepNumber);
    if (!step)
        return std::nullopt;
    switch (value) {
    case CookingTimerOptionValue::minutes10:
        return step->timer10m;
    case CookingTimerOptionValue::minutes1:
        return step->timer1m;
    case CookingTimerOptionValue::seconds10:
        return step->timer10s;
    case CookingTimerOptionValue::seconds1:
        return step->timer1s;
    // Clear and bell have no constraint of their own.
    default:
        return std::nullopt;
    }
}

RecipeAction cookingTimeCommand(CookingTimerOptionValue value, const RecipeStep& step) {
    // The bell sits among the time buttons but toggles the buzzer: 0 becomes 1, and any other
    // value becomes 0. It needs the step for its present state, while the other buttons ignore the
    // step.
    if (value == CookingTimerOptionValue::bell)
        return SetBuzzer{step.buzzer == 0 ? 1 : 0};
    return SetCookingTimer{value};
}

} // namespace recipe_settings_options
