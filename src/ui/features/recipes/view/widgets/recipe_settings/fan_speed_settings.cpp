/*
 * Shows a step's fan speed as a percentage and turns button presses into SetFanSpeed actions, with
 * layout and enabling left to the base panel.
 */
#include "ui/features/recipes/view/widgets/recipe_settings/fan_speed_settings.h"

FanSpeedSettings::FanSpeedSettings(bool showHeading, ChangeCallback onChange, QWidget* parent)
    : RecipeSettingsPanel(RecipeSetting::fanSpeed, showHeading, std::move(onChange), parent)
    , m_options(recipe_settings_options::fanOptions()) {
    setObjectName(QStringLiteral("FanSpeedSettings"));
    addValueLine(8);
    addOptions(m_options, 2);
    // Comes last, since it sets the state of the buttons and the text of the value line that the
    // calls above create.
    refresh();
}

DisplayState FanSpeedSettings::stateOf(int option) const {
    const FanSpeedOptionValue value = m_options.at(option).value;
    // Only OFF can be marked as selected, when the step's speed is 0; the other options never are.
    return optionState(
        recipe_settings_options::fanOptionConstraint(stepNumber(), value), PanelItem::fanSpeed,
        value == FanSpeedOptionValue::off && inputs().step && inputs().step->fanSpeed == 0);
}

RecipeAction FanSpeedSettings::actionOf(int option) const {
    return SetFanSpeed{m_options.at(option).value};
}

void FanSpeedSettings::renderExtras() {
    const auto& step = inputs().step;
    // A speed of 40 reads "40%"; without a step the line is hidden.
    setValueText(step ? std::optional(QString::number(step->fanSpeed) + QLatin1Char('%'))
                      : std::nullopt);
}
