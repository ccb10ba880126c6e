#pragma once

#include "core/data/convertors/json_result.h"
#include "core/data/convertors/ordered_json_object.h"

#include <QJsonObject>
#include <QString>

// The settings of one oven; the data layer carries them without interpreting them, except
// that a temperatureUnit of 0 means Celsius and anything else Fahrenheit.
struct OvenSettings {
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
    qint64 temperatureUnit = 0;
    qint64 callForCavityCleaning = 0;
    qint64 firstLanguage = 0;
    qint64 secondLanguage = 0;

    bool operator==(const OvenSettings&) const = default;

    // Every one of the seventeen keys is required.
    static JsonResult<OvenSettings> fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;
    QString toString() const;
};

size_t qHash(const OvenSettings& settings, size_t seed = 0);
