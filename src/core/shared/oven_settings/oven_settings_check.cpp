/*
 * Compares each stored setting with the table that the settings views offer for it and reports the
 * first mismatch as text. The pairs are laid out in an array whose order decides which of several
 * wrong values is named.
 */
#include "core/shared/oven_settings/oven_settings_check.h"

#include "core/shared/oven_settings/oven_settings_values.h"

namespace {
// Holds the table by reference, so the table must outlive the array; those used here are static
// and do.
struct Check {
    const char* name;
    qint64 value;
    const OvenSettingTable& table;
};
} // namespace

std::optional<QString> settingOutsideItsTable(const OvenSettings& settings) {
    using Values = OvenSettingsValues;
    // Both temperature rows choose their table by this unit, even when the unit itself is wrong. A
    // unit of 2 is therefore caught by the first row, as its table holds only 0 and 1, before any
    // temperature is judged.
    const qint64 unit = settings.temperatureUnit;
    // The unit comes first: a wrong unit would otherwise show as a wrong temperature.
    const Check checks[] = {
        {"temperatureUnit", unit, Values::temperatureUnit()},
        {"preheatTemperature", settings.preheatTemperature, Values::preheatTemperature(unit)},
        {"lowestCookingTemperature", settings.lowestCookingTemperature,
         Values::lowestCookingTemperature(unit)},
        {"loudness", settings.loudness, Values::loudness()},
        {"lengthOfBeep", settings.lengthOfBeep, Values::lengthOfBeep()},
        {"pitchOfBeep", settings.pitchOfBeep, Values::pitchOfBeep()},
        {"preheatedBeep", settings.preheatedBeep, Values::preheatedBeep()},
        {"doorAlarm", settings.doorAlarm, Values::doorAlarm()},
        {"pitchOfBeepClean", settings.pitchOfBeepClean, Values::pitchOfBeepClean()},
        {"memoryNumberDigit", settings.memoryNumberDigit, Values::memoryNumberDigit()},
        {"lcdBrightness", settings.lcdBrightness, Values::lcdBrightness()},
        {"homeSettings", settings.homeSettings, Values::homeSettings()},
        {"callForCavityCleaning", settings.callForCavityCleaning, Values::callForCavityCleaning()},
        {"firstLanguage", settings.firstLanguage, Values::firstLanguage()},
        {"secondLanguage", settings.secondLanguage, Values::secondLanguage()},
    };
    for (const Check& check : checks) {
        if (!check.table.contains(check.value))
            return QStringLiteral("%1 %2").arg(QLatin1String(check.name)).arg(check.value);
    }
    return std::nullopt;
}
