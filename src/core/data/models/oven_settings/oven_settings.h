/*
 * Carries an oven's settings as plain integers, with a compile-time list that pairs each JSON key
 * with its member. FieldListRecord receives the struct as its template argument and can so reach
 * recordName and fields statically. A new setting needs both a member and an entry in the list.
 */
#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/convertors/json_result.h"

#include <QJsonObject>
#include <QString>

#include <tuple>

// The settings of one oven; the data layer carries them without interpreting them, except
// that a temperatureUnit of 0 means Celsius and anything else Fahrenheit.
struct OvenSettings : FieldListRecord<OvenSettings> {
    static constexpr const char* recordName = "OvenSettings";

    // The zeros here and below are the starting values of a default-constructed record, not a sign
    // that a setting is missing.
    qint64 id = 0;
    qint64 ovenId = 0;
    qint64 preheatTemperature = 0;
    qint64 lowestCookingTemperature = 0;
    qint64 loudness = 0;
    qint64 lengthOfBeep = 0;
    qint64 pitchOfBeep = 0;
    qint64 preheatedBeep = 0;
    qint64 doorAlarm = 0;
    qint64 pitchOfBeepClean = 0;
    qint64 memoryNumberDigit = 0;
    qint64 lcdBrightness = 0;
    qint64 homeSettings = 0;
    // Kept as the number received, not as a flag: 1 and 2 both mean Fahrenheit, yet records
    // holding them are not equal.
    qint64 temperatureUnit = 0;
    qint64 callForCavityCleaning = 0;
    qint64 firstLanguage = 0;
    qint64 secondLanguage = 0;

    // Every one of the seventeen keys is required.
    static constexpr auto fields = std::tuple{
        field("id", &OvenSettings::id),
        field("ovenId", &OvenSettings::ovenId),
        field("preheatTemperature", &OvenSettings::preheatTemperature),
        field("lowestCookingTemperature", &OvenSettings::lowestCookingTemperature),
        field("loudness", &OvenSettings::loudness),
        field("lengthOfBeep", &OvenSettings::lengthOfBeep),
        field("pitchOfBeep", &OvenSettings::pitchOfBeep),
        field("preheatedBeep", &OvenSettings::preheatedBeep),
        field("doorAlarm", &OvenSettings::doorAlarm),
        field("pitchOfBeepClean", &OvenSettings::pitchOfBeepClean),
        field("memoryNumberDigit", &OvenSettings::memoryNumberDigit),
        field("lcdBrightness", &OvenSettings::lcdBrightness),
        field("homeSettings", &OvenSettings::homeSettings),
        field("temperatureUnit", &OvenSettings::temperatureUnit),
        field("callForCavityCleaning", &OvenSettings::callForCavityCleaning),
        field("firstLanguage", &OvenSettings::firstLanguage),
        field("secondLanguage", &OvenSettings::secondLanguage),
    };

    // Includes id and ovenId, so two ovens with otherwise identical settings, one with ovenId 1
    // and one with 2, compare as different.
    bool operator==(const OvenSettings&) const = default;
};
