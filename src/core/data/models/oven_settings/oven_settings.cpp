/*
 * Reads the settings of one oven from JSON, one integer per key, and leaves the values as they
 * come, with no range check here.
 */
#include "core/data/models/oven_settings/oven_settings.h"

#include "core/data/convertors/json_object_reader.h"

JsonResult<OvenSettings> OvenSettings::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, recordName);
    // A designator left out would compile and leave that member at 0. For temperatureUnit that
    // would pass for Celsius, so a new setting has to be added here as well as to the struct.
    OvenSettings settings{
        .id = read.integer("id"),
        .ovenId = read.integer("ovenId"),
        .preheatTemperature = read.integer("preheatTemperature"),
        .lowestCookingTemperature = read.integer("lowestCookingTemperature"),
        .loudness = read.integer("loudness"),
        .lengthOfBeep = read.integer("lengthOfBeep"),
        .pitchOfBeep = read.integer("pitchOfBeep"),
        .preheatedBeep = read.integer("preheatedBeep"),
        .doorAlarm = read.integer("doorAlarm"),
        .pitchOfBeepClean = read.integer("pitchOfBeepClean"),
        .memoryNumberDigit = read.integer("memoryNumberDigit"),
        .lcdBrightness = read.integer("lcdBrightness"),
        .homeSettings = read.integer("homeSettings"),
        .temperatureUnit = read.integer("temperatureUnit"),
        .callForCavityCleaning = read.integer("callForCavityCleaning"),
        .firstLanguage = read.integer("firstLanguage"),
        .secondLanguage = read.integer("secondLanguage"),
    };
    return read.result(std::move(settings));
}
