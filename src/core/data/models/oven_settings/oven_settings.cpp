#include "core/data/models/oven_settings/oven_settings.h"

#include "core/data/convertors/json_object_reader.h"
#include "core/data/convertors/record_hash.h"
#include "core/data/convertors/record_text.h"

JsonResult<OvenSettings> OvenSettings::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, "OvenSettings");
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

OrderedJsonObject OvenSettings::toJson() const {
    OrderedJsonObject json;
    json.insert("id", id)
        .insert("ovenId", ovenId)
        .insert("preheatTemperature", preheatTemperature)
        .insert("lowestCookingTemperature", lowestCookingTemperature)
        .insert("loudness", loudness)
        .insert("lengthOfBeep", lengthOfBeep)
        .insert("pitchOfBeep", pitchOfBeep)
        .insert("preheatedBeep", preheatedBeep)
        .insert("doorAlarm", doorAlarm)
        .insert("pitchOfBeepClean", pitchOfBeepClean)
        .insert("memoryNumberDigit", memoryNumberDigit)
        .insert("lcdBrightness", lcdBrightness)
        .insert("homeSettings", homeSettings)
        .insert("temperatureUnit", temperatureUnit)
        .insert("callForCavityCleaning", callForCavityCleaning)
        .insert("firstLanguage", firstLanguage)
        .insert("secondLanguage", secondLanguage);
    return json;
}

QString OvenSettings::toString() const {
    return RecordText("OvenSettings")
        .field("id", id)
        .field("ovenId", ovenId)
        .field("preheatTemperature", preheatTemperature)
        .field("lowestCookingTemperature", lowestCookingTemperature)
        .field("loudness", loudness)
        .field("lengthOfBeep", lengthOfBeep)
        .field("pitchOfBeep", pitchOfBeep)
        .field("preheatedBeep", preheatedBeep)
        .field("doorAlarm", doorAlarm)
        .field("pitchOfBeepClean", pitchOfBeepClean)
        .field("memoryNumberDigit", memoryNumberDigit)
        .field("lcdBrightness", lcdBrightness)
        .field("homeSettings", homeSettings)
        .field("temperatureUnit", temperatureUnit)
        .field("callForCavityCleaning", callForCavityCleaning)
        .field("firstLanguage", firstLanguage)
        .field("secondLanguage", secondLanguage)
        .toString();
}

size_t qHash(const OvenSettings& settings, size_t seed) {
    return hashFields(seed, settings.id, settings.ovenId, settings.preheatTemperature,
                      settings.lowestCookingTemperature, settings.loudness, settings.lengthOfBeep,
                      settings.pitchOfBeep, settings.preheatedBeep, settings.doorAlarm,
                      settings.pitchOfBeepClean, settings.memoryNumberDigit, settings.lcdBrightness,
                      settings.homeSettings, settings.temperatureUnit,
                      settings.callForCavityCleaning, settings.firstLanguage,
                      settings.secondLanguage);
}
