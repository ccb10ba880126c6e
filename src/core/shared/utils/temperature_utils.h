#pragma once

#include "core/l10n/app_localizations.h"

#include <QList>
#include <QString>

#include <optional>

// The temperature presets of the convection and oven settings. A unit is 0 for degrees
// Celsius and any other value for degrees Fahrenheit; an absent unit counts as Celsius.
class TemperatureUtils {
public:
    // Lowest first: 180 to 280 by 10 for Celsius, 350 to 525 by 25 for Fahrenheit.
    static const QList<int>& getListOfTemperatures(std::optional<qint64> unit);
    // The first preset, or the last one when isReversed.
    static int getDefaultTemperatureForUnit(std::optional<qint64> unit, bool isReversed = false);
    static QString getTranslatedTemperatureUnit(const AppLocalizations& texts,
                                                std::optional<qint64> unit);
    // The unit text for the temperature unit of the loaded oven settings; none loaded
    // (absent) reads as Celsius.
    static QString getTemperatureUnitAbbreviation(const AppLocalizations& texts,
                                                  std::optional<qint64> loadedSettingsUnit);
    static bool isCelsius(std::optional<qint64> unit) { return unit.value_or(0) == 0; }
};
