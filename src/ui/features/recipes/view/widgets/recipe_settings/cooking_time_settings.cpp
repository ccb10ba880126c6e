/*
 * Offers the buttons that change a step's cooking time, plus a bell for its buzzer. Presses go
 * through the base panel to actionOf, which builds the command from the option and the current
 * step, while renderExtras keeps the bell's glyph in line with the buzzer.
 */
#include "ui/features/recipes/view/widgets/recipe_settings/cooking_time_settings.h"

#include "ui/features/recipes/view/widgets/recipe_settings/recipe_step_button.h"

CookingTimeSettings::CookingTimeSettings(bool showHeading, ChangeCallback onChange, QWidget* parent)
    : RecipeSettingsPanel(RecipeSetting::cookingTime, showHeading, std::move(onChange), parent)
    , m_options(recipe_settings_options::cookingTimeOptions()) {
    // Replaces the general object name set by the base constructor.
    setObjectName(QStringLiteral("CookingTimeSettings"));
    addOptions(m_options, 2);
    refresh();
}

// The option's own constraint depends on the step number, which is 0 without a step. No button
// ever looks selected, since each one triggers a change and does not stand for a current value.
DisplayState CookingTimeSettings::stateOf(int option) const {
    return optionState(recipe_settings_options::cookingTimeOptionConstraint(
                           stepNumber(), m_options.at(option).value),
                       PanelItem::timer, false);
}

RecipeAction CookingTimeSettings::actionOf(int option) const {
    const CookingTimerOptionValue value = m_options.at(option).value;
    // Without a step the bell has no buzzer to switch and asks for it off.
    return recipe_settings_options::cookingTimeCommand(
        value, inputs().step.value_or(RecipeStep{.buzzer = 1}));
}

void CookingTimeSettings::renderExtras() {
    const auto& step = inputs().step;
    // A missing step counts as bell on, matching the buzzer value of 1 that actionOf assumes in
    // that case. Change the two together.
    const bool bellOn = !step || step->buzzer != 0;
    for (int option = 0; option < m_options.size(); ++option) {
        // The bell is found by its value, so the order of the options may change. Buttons and
        // m_options share the same numbering.
        if (m_options.at(option).value == CookingTimerOptionValue::bell)
            buttons().at(option)->setGlyph(bellOn ? AppIcons::Glyph::Bell
                                                  : AppIcons::Glyph::BellOff);
    }
}
