/*
 * Shows a step's convection temperature and turns button presses into SetConvection actions. The
 * base panel owns the buttons and inputs and calls back into stateOf, actionOf and renderExtras
 * with option numbers that index m_options. A fixed table supplies the Fahrenheit display values.
 */
#include "ui/features/recipes/view/widgets/recipe_settings/convection_settings.h"

#include "ui/shared/build_context_extensions/localizations_getter.h"

#include <array>
#include <utility>

namespace {

// Stored Celsius to shown Fahrenheit; the oven keeps 210, 250 and 270 on the next lower step.
constexpr std::array<std::pair<qint64, qint64>, 12> fahrenheitTable{{{0, 0},
                                                                     {180, 350},
                                                                     {190, 375},
                                                                     {200, 400},
                                                                     {210, 400},
                                                                     {220, 425},
                                                                     {230, 450},
                                                                     {240, 475},
                                                                     {250, 475},
                                                                     {260, 500},
                                                                     {270, 500},
                                                                     {280, 525}}};

} // namespace

// m_options is filled before the body runs, since refresh() reaches stateOf, which reads it. The
// value line is added before the options because the column stacks widgets in call order.
ConvectionSettings::ConvectionSettings(bool showHeading, ChangeCallback onChange, QWidget* parent)
    : RecipeSettingsPanel(RecipeSetting::convection, showHeading, std::move(onChange), parent)
    , m_options(recipe_settings_options::convectionOptions()) {
    setObjectName(QStringLiteral("ConvectionSettings"));
    addValueLine(0);
    addOptions(m_options, 2);
    refresh();
}

qint64 ConvectionSettings::convertValue(qint64 celsius, std::optional<qint64> temperatureUnit) {
    if (temperatureUnit.value_or(0) == 0)
        return celsius;
    // Exact matches only, with no interpolation: 220 gives 425, while 215 falls through to 0. As
    // 200 and 210 both give 400, a shown value cannot be turned back into a stored one.
    for (const auto& [stored, shown] : fahrenheitTable) {
        if (stored == celsius)
            return shown;
    }
    return 0;
}

// These options have no constraint of their own, so only the panel-wide rules can disable them.
// OFF is the one option that can look selected, and only when a step exists and its temperature is
// 0.
DisplayState ConvectionSettings::stateOf(int option) const {
    const bool isOff = m_options.at(option).value == ConvectionOptionValue::off;
    return optionState(std::nullopt, PanelItem::convectionOven,
                       isOff && inputs().step && inputs().step->convectionOven == 0);
}

RecipeAction ConvectionSettings::actionOf(int option) const {
    // Carries the pressed option and the unit; no new temperature is worked out here.
    return SetConvection{m_options.at(option).value, inputs().temperatureUnit};
}

void ConvectionSettings::renderExtras() {
    const auto& step = inputs().step;
    // Without a step there is no text, which hides the value line.
    setValueText(
        step ? std::optional(recipe_settings::temperatureText(
                   step->convectionOven, LocalizationsGetter::of(this), inputs().temperatureUnit))
             : std::nullopt);
}
