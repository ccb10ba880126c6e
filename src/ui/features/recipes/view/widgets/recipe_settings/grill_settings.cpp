/*
 * Lets the user pick a step's grill setting, with each button standing for one stored value that
 * is sent as a SetGrill action.
 */
#include "ui/features/recipes/view/widgets/recipe_settings/grill_settings.h"

GrillSettings::GrillSettings(bool showHeading, ChangeCallback onChange, QWidget* parent)
    : RecipeSettingsPanel(RecipeSetting::grill, showHeading, std::move(onChange), parent)
    , m_options(recipe_settings_options::grillOptions()) {
    setObjectName(QStringLiteral("GrillSettings"));
    addOptions(m_options, 1);
    refresh();
}

DisplayState GrillSettings::stateOf(int option) const {
    const qint64 grill = m_options.at(option).value;
    // The button whose value equals the step's grill value is selected; without a step none is. A
    // constraint or a closed editing lock still takes precedence in optionState.
    return optionState(recipe_settings_options::grillOptionConstraint(stepNumber(), grill),
                       PanelItem::grill, inputs().step && inputs().step->grill == grill);
}

RecipeAction GrillSettings::actionOf(int option) const {
    return SetGrill{m_options.at(option).value};
}
