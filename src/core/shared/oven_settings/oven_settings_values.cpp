/*
 * Builds the tables of offered values for the oven settings, each once on first use, and hands
 * them out by reference. The accessors either own a table or share one: both temperatures, both
 * languages and the off/on settings each draw on a common table. Only the temperature tables
 * depend on an argument, the unit. Labels are stored as pointers to catalogue texts, fixed names
 * or functions, so a table stays valid when the display language changes.
 */
#include "core/shared/oven_settings/oven_settings_values.h"

#include "core/shared/oven_settings/language.h"
#include "core/shared/oven_settings/oven_settings_enums.h"
#include "core/shared/utils/temperature_utils.h"

#include <algorithm>

namespace {

using Keys = AppLocalizationsKeys;
using Option = OvenSettingTable::Option;
using namespace oven_settings;

// The stored number is the member's own integer, so renumbering or reordering an enumeration
// changes what saved settings mean.
template <typename Enum>
Option option(Enum member, OvenSettingTable::KeyText key) {
    return Option{.value = static_cast<qint64>(member), .key = key};
}

// The options carry neither key nor name, so their text comes from label. A temperature outside
// the presets goes through the same function and therefore shows the unit text too.
OvenSettingTable temperatures(qint64 unit, OvenSettingTable::RawLabel label) {
    QList<Option> options;
    const QList<int>& presets = TemperatureUtils::getListOfTemperatures(unit);
    // Walks the presets backwards; the table is highest first only as long as the preset list is
    // ascending.
    std::for_each(presets.crbegin(), presets.crend(),
                  [&options](int preset) { options.append(Option{.value = preset}); });
    return OvenSettingTable(std::move(options), label);
}

// The first call builds both tables, whichever unit it asks for; later calls just choose between
// them. The label functions capture nothing, which lets them be stored as plain function pointers.
const OvenSettingTable& temperaturesOf(qint64 unit) {
    static const OvenSettingTable celsius =
        temperatures(0, [](qint64 value, const AppLocalizations& texts) {
            return QString::number(value) + texts.celsius();
        });
    static const OvenSettingTable fahrenheit =
        temperatures(1, [](qint64 value, const AppLocalizations& texts) {
            return QString::number(value) + texts.farenheit();
        });
    return TemperatureUtils::isCelsius(unit) ? celsius : fahrenheit;
}

// The two-way settings: 0 for the left choice, 1 for the right one.
OvenSettingTable twoWay(OvenSettingTable::KeyText left, OvenSettingTable::KeyText right) {
    return OvenSettingTable({{.value = 0, .key = left}, {.value = 1, .key = right}});
}

// One table serves every off/on setting, so a change made here reaches all of them.
const OvenSettingTable& offOn() {
    static const OvenSettingTable table = twoWay(&Keys::off, &Keys::on);
    return table;
}

// The pitch enumerations are distinct types with the same member names, so one template serves
// both. Their members start at 1, which leaves a stored 0 outside the table.
template <typename PitchEnum>
OvenSettingTable pitches() {
    return OvenSettingTable({option(PitchEnum::low, &Keys::low),
                             option(PitchEnum::normal, &Keys::normal),
                             option(PitchEnum::high, &Keys::high)});
}

// The languages have a fixed name instead of a catalogue key, so an offered language reads the
// same in every display language. Only a number outside the list gets a translated text, made by
// the raw label function.
const OvenSettingTable& languages() {
    static const OvenSettingTable table = [] {
        QList<Option> options;
        for (const Language& language : Language::all())
            options.append(Option{.value = language.number, .name = language.name});
        return OvenSettingTable(std::move(options),
                                [](qint64 value, const AppLocalizations& texts) {
                                    return texts.ovenLanguageNumber(QString::number(value));
                                });
    }();
    return table;
}

} // namespace

const OvenSettingTable& OvenSettingsValues::preheatTemperature(qint64 temperatureUnit) {
    return temperaturesOf(temperatureUnit);
}

const OvenSettingTable& OvenSettingsValues::lowestCookingTemperature(qint64 temperatureUnit) {
    return temperaturesOf(temperatureUnit);
}

const OvenSettingTable& OvenSettingsValues::loudness() {
    // Stored by position: silent is 0 and the text for level three belongs to 3.
    static const OvenSettingTable table({option(LoudnessEnum::silent, &Keys::silent),
                                         option(LoudnessEnum::level1, &Keys::levelOne),
                                         option(LoudnessEnum::level2, &Keys::levelTwo),
                                         option(LoudnessEnum::level, &Keys::levelThree)});
    return table;
}

const OvenSettingTable& OvenSettingsValues::lengthOfBeep() {
    // These members carry 1 to 3, so the stored number matches the type shown.
    static const OvenSettingTable table({option(LengthOfBeepEnum::type1, &Keys::typeOne),
                                         option(LengthOfBeepEnum::type2, &Keys::typeTwo),
                                         option(LengthOfBeepEnum::type3, &Keys::typeThree)});
    return table;
}

const OvenSettingTable& OvenSettingsValues::pitchOfBeep() {
    static const OvenSettingTable table = pitches<PitchOfBeepEnum>();
    return table;
}

const OvenSettingTable& OvenSettingsValues::preheatedBeep() {
    return offOn();
}

const OvenSettingTable& OvenSettingsValues::doorAlarm() {
    return offOn();
}

const OvenSettingTable& OvenSettingsValues::pitchOfBeepClean() {
    static const OvenSettingTable table = pitches<PitchOfBeepCleanEnum>();
    return table;
}

const OvenSettingTable& OvenSettingsValues::memoryNumberDigit() {
    // Stored by position, one less than the number of digits: 0 means one digit and 2 means three.
    static const OvenSettingTable table(
        {option(MemoryNumberDigitEnum::oneDigit, &Keys::oneDigit),
         option(MemoryNumberDigitEnum::twoDigits, &Keys::twoDigits),
         option(MemoryNumberDigitEnum::threeDigits, &Keys::threeDigits)});
    return table;
}

const OvenSettingTable& OvenSettingsValues::lcdBrightness() {
    // Unlike loudness, there is no silent member in front, so a stored 0 reads as level one and 2
    // as level three.
    static const OvenSettingTable table({option(LcdBrightnessEnum::level1, &Keys::levelOne),
                                         option(LcdBrightnessEnum::level2, &Keys::levelTwo),
                                         option(LcdBrightnessEnum::level3, &Keys::levelThree)});
    return table;
}

const OvenSettingTable& OvenSettingsValues::homeSettings() {
    static const OvenSettingTable table = twoWay(&Keys::picture, &Keys::number);
    return table;
}

const OvenSettingTable& OvenSettingsValues::temperatureUnit() {
    // The values 0 and 1 must agree with the units the temperature tables are built for.
    static const OvenSettingTable table = twoWay(&Keys::celsius, &Keys::farenheit);
    return table;
}

const OvenSettingTable& OvenSettingsValues::callForCavityCleaning() {
    return offOn();
}

const OvenSettingTable& OvenSettingsValues::firstLanguage() {
    return languages();
}

const OvenSettingTable& OvenSettingsValues::secondLanguage() {
    return languages();
}
