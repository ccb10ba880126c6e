/*
 * Chooses the temperature presets and the unit text by the same isCelsius test, so that numbers
 * and unit agree.
 */
#include "core/shared/utils/temperature_utils.h"

const QList<int>& TemperatureUtils::getListOfTemperatures(std::optional<qint64> unit) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<int> celsius{180, 190, 200, 210, 220, 230, 240, 250, 260, 270, 280};
    static const QList<int> fahrenheit{350, 375, 400, 425, 450, 475, 500, 525};
    return isCelsius(unit) ? celsius : fahrenheit;
}

int TemperatureUtils::getDefaultTemperatureForUnit(std::optional<qint64> unit, bool isReversed) {
    // Neither list is empty, as first() and last() require: unit 1 gives 350, reversed 525.
    const QList<int>& presets = getListOfTemperatures(unit);
    return isReversed ? presets.last() : presets.first();
}

QString TemperatureUtils::getTranslatedTemperatureUnit(const AppLocalizations& texts,
                                                       std::optional<qint64> unit) {
    return isCelsius(unit) ? texts.celsius() : texts.farenheit();
}

QString TemperatureUtils::getTemperatureUnitAbbreviation(const AppLocalizations& texts,
                                                         std::optional<qint64> loadedSettingsUnit) {
    return getTranslatedTemperatureUnit(texts, loadedSettingsUnit);
}
