#pragma once

#include "core/data/models/recipe_step/recipe_step.h"

#include <QString>

#include <optional>

class AppLocalizations;
class OvenSettingsCubit;

// The five settings of a step. The tile, the settings panel and the edit dialog of one
// setting share its icon and its heading.
enum class RecipeSetting { cookingTime, grill, microwave, convection, fanSpeed };

namespace recipe_settings {

// The bundle path of the setting's icon, such as "assets/icons/icon_cs_time.png".
QString iconPath(RecipeSetting setting);
QString heading(RecipeSetting setting, const AppLocalizations& texts);

// What a tile shows for the step: "01m 15s", "HIGH", "1050W", "180°C", "100%". A grill
// value outside the options shows as an empty text.
QString tileText(RecipeSetting setting, const RecipeStep& step, const AppLocalizations& texts,
                 std::optional<qint64> temperatureUnit);
// The convection temperature as shown: the stored Celsius value, or its Fahrenheit
// display value, followed at once by the unit text.
QString temperatureText(qint64 celsius, const AppLocalizations& texts,
                        std::optional<qint64> temperatureUnit);

// The current oven's temperature unit; none while its settings are not loaded.
std::optional<qint64> temperatureUnitOf(const OvenSettingsCubit& ovenSettings);

} // namespace recipe_settings
