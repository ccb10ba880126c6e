/*
 * Maps a setting to its icon, its heading and the text of its value in a step, so that the widgets
 * of one setting agree on them. The functions keep no state: step, language and temperature unit
 * come in as arguments, and temperatureUnitOf reads the unit from the oven settings for callers to
 * pass on.
 */
#include "ui/features/recipes/view/widgets/recipe_step_panel/recipe_setting.h"

#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "core/features/recipes/utils/format_cooking_time.h"
#include "core/features/recipes/utils/recipe_settings_options.h"
#include "core/l10n/app_localizations.h"
#include "core/shared/utils/temperature_utils.h"
#include "ui/features/recipes/view/widgets/recipe_settings/convection_settings.h"

namespace {

// Searches the options in order and takes the label of the first whose value matches.
QString grillLabel(qint64 grill) {
    for (const auto& option : recipe_settings_options::grillOptions()) {
        if (option.value == grill)
            return option.label;
    }
    return {};
}

} // namespace

namespace recipe_settings {

QString iconPath(RecipeSetting setting) {
    switch (setting) {
    case RecipeSetting::cookingTime:
        return QStringLiteral("assets/icons/icon_cs_time.png");
    case RecipeSetting::grill:
        return QStringLiteral("assets/icons/icon_cs_broil.png");
    case RecipeSetting::microwave:
        return QStringLiteral("assets/icons/icon_cs_microwave.png");
    case RecipeSetting::convection:
        return QStringLiteral("assets/icons/icon_cs_convection.png");
    case RecipeSetting::fanSpeed:
        return QStringLiteral("assets/icons/icon_cs_fan_speed.png");
    }
    // Reached only by a value outside the enumerators. The switch has no default branch, so a
    // compiler that warns about unhandled enumerators points here when a setting is added.
    return {};
}

QString heading(RecipeSetting setting, const AppLocalizations& texts) {
    switch (setting) {
    case RecipeSetting::cookingTime:
        return texts.recipeCookingTime();
    case RecipeSetting::grill:
        return texts.recipeGrill();
    case RecipeSetting::microwave:
        return texts.recipeMicrowave();
    case RecipeSetting::convection:
        return texts.recipeConvection();
    case RecipeSetting::fanSpeed:
        return texts.recipeFanSpeed();
    }
    return {};
}

QString tileText(RecipeSetting setting, const RecipeStep& step, const AppLocalizations& texts,
                 std::optional<qint64> temperatureUnit) {
    switch (setting) {
    case RecipeSetting::cookingTime:
        return formatCookingTime(step.cookingTime);
    case RecipeSetting::grill:
        return grillLabel(step.grill);
    case RecipeSetting::microwave:
        // The unit letter follows without a space and is the same in every language: 800 gives
        // "800W".
        return QString::number(step.microwavePower) + QLatin1Char('W');
    case RecipeSetting::convection:
        return temperatureText(step.convectionOven, texts, temperatureUnit);
    case RecipeSetting::fanSpeed:
        return QString::number(step.fanSpeed) + QLatin1Char('%');
    }
    return {};
}

QString temperatureText(qint64 celsius, const AppLocalizations& texts,
                        std::optional<qint64> temperatureUnit) {
    // Number and unit text are both derived from the same temperatureUnit, so they cannot
    // disagree. The conversion is for display and leaves the step's Celsius value alone.
    return QString::number(ConvectionSettings::convertValue(celsius, temperatureUnit)) +
           TemperatureUtils::getTranslatedTemperatureUnit(texts, temperatureUnit);
}

std::optional<qint64> temperatureUnitOf(const OvenSettingsCubit& ovenSettings) {
    const auto& settings = ovenSettings.state().ovenSettings;
    // The explicit optional gives both branches one type; a plain qint64 and nullopt have none in
    // common.
    return settings ? std::optional<qint64>(settings->temperatureUnit) : std::nullopt;
}

} // namespace recipe_settings
