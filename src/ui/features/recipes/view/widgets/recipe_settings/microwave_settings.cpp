/*
 * Lets the user pick a step's microwave power, with each button standing for one wattage that is
 * sent as a SetMicrowavePower action.
 */
#include "ui/features/recipes/view/widgets/recipe_settings/microwave_settings.h"

MicrowaveSettings::MicrowaveSettings(bool showHeading, ChangeCallback onChange, QWidget* parent)
    : RecipeSettingsPanel(RecipeSetting::microwave, showHeading, std::move(onChange), parent)
    , m_options(recipe_settings_options::microwaveOptions()) {
    setObjectName(QStringLiteral("MicrowaveSettings"));
    addOptions(m_options, 4);
    refresh();
}

DisplayState MicrowaveSettings::stateOf(int option) const {
    const qint64 watts = m_options.at(option).value;
    // Each wattage may have its own constraint for this step number. The button equal to the
    // step's power is selected, and none is when there is no step.
    return optionState(recipe_settings_options::microwaveOptionConstraint(stepNumber(), watts),
                       PanelItem::microwavePower,
                       inputs().step && inputs().step->microwavePower == watts);
}

RecipeAction MicrowaveSettings::actionOf(int option) const {
    return SetMicrowavePower{m_options.at(option).value};
}
