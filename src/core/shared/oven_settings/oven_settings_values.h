#pragma once

#include "core/shared/oven_settings/oven_setting_table.h"

// The table of each of the fifteen oven settings: what the settings views offer and what a
// check of imported settings compares with. The temperature tables follow the unit (0 Celsius,
// any other Fahrenheit), highest first as the drop-downs list them, each labelled as the number
// followed by the unit text ("250°C"). A language outside the list reads "Language 99", any
// other value outside its table as its number.
class OvenSettingsValues {
public:
    static const OvenSettingTable& preheatTemperature(qint64 temperatureUnit);
    static const OvenSettingTable& lowestCookingTemperature(qint64 temperatureUnit);
    static const OvenSettingTable& loudness();
    static const OvenSettingTable& lengthOfBeep();
    static const OvenSettingTable& pitchOfBeep();
    static const OvenSettingTable& preheatedBeep();
    static const OvenSettingTable& doorAlarm();
    static const OvenSettingTable& pitchOfBeepClean();
    static const OvenSettingTable& memoryNumberDigit();
    static const OvenSettingTable& lcdBrightness();
    static const OvenSettingTable& homeSettings();
    static const OvenSettingTable& temperatureUnit();
    static const OvenSettingTable& callForCavityCleaning();
    static const OvenSettingTable& firstLanguage();
    static const OvenSettingTable& secondLanguage();
};
