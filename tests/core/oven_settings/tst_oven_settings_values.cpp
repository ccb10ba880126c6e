/*
 * Checks the tables that link stored setting numbers to the choices and labels shown for them. The
 * data functions put pointers to the tables into rows, and shared test bodies then ask each table
 * for its values, labels, positions and membership. Numbers outside a table are legal input: they
 * have no position but still get a label. The remaining tests cover the application languages, the
 * language list and the text forms of the enumerations.
 */
#include "tst_oven_settings_values.h"

#include "core/l10n/app_localizations.h"
#include "core/shared/oven_settings/language.h"
#include "core/shared/oven_settings/oven_settings_enums.h"
#include "core/shared/oven_settings/oven_settings_values.h"

#include <QTest>

using Values = OvenSettingsValues;
using namespace oven_settings;

// Rows hold only the address of a table, so a table must outlive the data function that took it.
Q_DECLARE_METATYPE(const OvenSettingTable*)

namespace {
// The lookup result is dereferenced unchecked, so English has to be available.
const AppLocalizations& english() {
    return *lookupAppLocalizations(QStringLiteral("en"));
}

// The order matters, because positions in the table are compared too: 280 is at position 0 and 180
// at position 10.
const QList<qint64> celsiusHighestFirst{280, 270, 260, 250, 240, 230, 220, 210, 200, 190, 180};
const QList<qint64> fahrenheitHighestFirst{525, 500, 475, 450, 425, 400, 375, 350};

// Builds the expected labels from the numbers, such as 280 and "°C" to "280°C", with no space
// between them.
QStringList withUnit(const QList<qint64>& presets, const QString& unit) {
    QStringList labels;
    for (qint64 preset : presets)
        labels.append(QString::number(preset) + unit);
    return labels;
}
} // namespace

// Values and labels run in parallel: the label at an index belongs to the value at the same index.
void TestOvenSettingsValues::tables_data() {
    QTest::addColumn<const OvenSettingTable*>("table");
    QTest::addColumn<QList<qint64>>("values");
    QTest::addColumn<QStringList>("labels");

    const QStringList offOn{"OFF", "ON"};
    const QStringList pitches{"Low", "Normal", "High"};
    const QStringList levels{"Level 1", "Level 2", "Level 3"};
    QTest::newRow("preheat, Celsius") << &Values::preheatTemperature(0) << celsiusHighestFirst
                                      << withUnit(celsiusHighestFirst, "°C");
    QTest::newRow("lowest cooking, Celsius")
        << &Values::lowestCookingTemperature(0) << celsiusHighestFirst
        << withUnit(celsiusHighestFirst, "°C");
    QTest::newRow("preheat, Fahrenheit") << &Values::preheatTemperature(1) << fahrenheitHighestFirst
                                         << withUnit(fahrenheitHighestFirst, "°F");
    // Only unit 0 selects Celsius in these rows; 1, 2 and 2^32 all select Fahrenheit.
    QTest::newRow("lowest cooking, unit 2 is Fahrenheit")
        << &Values::lowestCookingTemperature(2) << fahrenheitHighestFirst
        << withUnit(fahrenheitHighestFirst, "°F");
    // Guards against narrowing the unit to 32 bits: the low 32 bits of 2^32 are 0, which would
    // select Celsius.
    QTest::newRow("preheat, unit 2^32 is Fahrenheit")
        << &Values::preheatTemperature(qint64(1) << 32) << fahrenheitHighestFirst
        << withUnit(fahrenheitHighestFirst, "°F");
    QTest::newRow("loudness") << &Values::loudness() << QList<qint64>{0, 1, 2, 3}
                              << QStringList{"Silent", "Level 1", "Level 2", "Level 3"};
    QTest::newRow("length of beep") << &Values::lengthOfBeep() << QList<qint64>{1, 2, 3}
                                    << QStringList{"Type 1", "Type 2", "Type 3"};
    // This table starts at 1, so value and position differ by one, unlike loudness, where they are
    // equal.
    QTest::newRow("pitch of beep") << &Values::pitchOfBeep() << QList<qint64>{1, 2, 3} << pitches;
    QTest::newRow("preheated beep") << &Values::preheatedBeep() << QList<qint64>{0, 1} << offOn;
    QTest::newRow("door alarm") << &Values::doorAlarm() << QList<qint64>{0, 1} << offOn;
    QTest::newRow("pitch of beep clean")
        << &Values::pitchOfBeepClean() << QList<qint64>{1, 2, 3} << pitches;
    QTest::newRow("memory number digit") << &Values::memoryNumberDigit() << QList<qint64>{0, 1, 2}
                                         << QStringList{"1 Digit", "2 Digits", "3 Digits"};
    QTest::newRow("LCD brightness") << &Values::lcdBrightness() << QList<qint64>{0, 1, 2} << levels;
    QTest::newRow("home settings")
        << &Values::homeSettings() << QList<qint64>{0, 1} << QStringList{"PICTURE", "NUMBER"};
    QTest::newRow("temperature unit")
        << &Values::temperatureUnit() << QList<qint64>{0, 1} << QStringList{"°C", "°F"};
    QTest::newRow("call for cavity cleaning")
        << &Values::callForCavityCleaning() << QList<qint64>{0, 1} << offOn;
    const QStringList languages{"English", "Français", "Deutsch", "Español", "Italiano", "日本語"};
    // The numbers are neither sorted nor consecutive, so a language can be found only by searching
    // the table, not by using its number as an index.
    QTest::newRow("first language")
        << &Values::firstLanguage() << QList<qint64>{4, 12, 5, 1, 11, 22} << languages;
    QTest::newRow("second language")
        << &Values::secondLanguage() << QList<qint64>{4, 12, 5, 1, 11, 22} << languages;
}

// Tests the lists as a whole first and then each value singly, so that label() and labels() cannot
// drift apart.
void TestOvenSettingsValues::tables() {
    QFETCH(const OvenSettingTable*, table);
    QFETCH(QList<qint64>, values);
    QFETCH(QStringList, labels);

    QCOMPARE(table->values(), values);
    QCOMPARE(table->labels(english()), labels);
    for (qsizetype index = 0; index < values.size(); ++index) {
        QVERIFY(table->contains(values.at(index)));
        QCOMPARE(table->label(values.at(index), english()), labels.at(index));
    }
}

// The fallback label is the plain number, with the unit added for temperatures and the word for
// language in front for languages.
void TestOvenSettingsValues::valuesOutsideTheirTable_data() {
    QTest::addColumn<const OvenSettingTable*>("table");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("rawLabel");

    QTest::newRow("123 °C") << &Values::preheatTemperature(0) << qint64(123) << "123°C";
    // 200 is in the Celsius table only. Under Fahrenheit it is kept and labelled "200°F", not
    // converted.
    QTest::newRow("a Celsius preset in Fahrenheit")
        << &Values::lowestCookingTemperature(1) << qint64(200) << "200°F";
    QTest::newRow("a Fahrenheit preset in Celsius")
        << &Values::preheatTemperature(0) << qint64(350) << "350°C";
    QTest::newRow("loudness above 3") << &Values::loudness() << qint64(4) << "4";
    QTest::newRow("beep length 0") << &Values::lengthOfBeep() << qint64(0) << "0";
    QTest::newRow("pitch 0") << &Values::pitchOfBeep() << qint64(0) << "0";
    QTest::newRow("pitch clean 4") << &Values::pitchOfBeepClean() << qint64(4) << "4";
    QTest::newRow("digit 3") << &Values::memoryNumberDigit() << qint64(3) << "3";
    QTest::newRow("brightness 3") << &Values::lcdBrightness() << qint64(3) << "3";
    QTest::newRow("door alarm 2") << &Values::doorAlarm() << qint64(2) << "2";
    QTest::newRow("unit -1") << &Values::temperatureUnit() << qint64(-1) << "-1";
    QTest::newRow("language 99") << &Values::firstLanguage() << qint64(99) << "Language 99";
    QTest::newRow("language 0") << &Values::secondLanguage() << qint64(0) << "Language 0";
}

// An unknown value gives an empty position rather than -1 or the nearest choice, so callers must
// handle the case without a selection.
void TestOvenSettingsValues::valuesOutsideTheirTable() {
    QFETCH(const OvenSettingTable*, table);
    QFETCH(qint64, value);
    QFETCH(QString, rawLabel);

    QVERIFY(!table->contains(value));
    QCOMPARE(table->indexOf(value), std::nullopt);
    QCOMPARE(table->label(value, english()), rawLabel);
}

// Positions count from 0, in the order in which the choices are listed.
void TestOvenSettingsValues::positionsOfStoredValues_data() {
    QTest::addColumn<const OvenSettingTable*>("table");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<qsizetype>("position");

    QTest::newRow("loudness 3 is the fourth choice")
        << &Values::loudness() << qint64(3) << qsizetype(3);
    QTest::newRow("pitch 1 is the first choice")
        << &Values::pitchOfBeep() << qint64(1) << qsizetype(0);
    QTest::newRow("2 Digits") << &Values::memoryNumberDigit() << qint64(1) << qsizetype(1);
    // Number 5 stands third in 4, 12, 5, 1, 11, 22, which makes its position 2.
    QTest::newRow("Deutsch") << &Values::firstLanguage() << qint64(5) << qsizetype(2);
    QTest::newRow("280 °C heads the list")
        << &Values::preheatTemperature(0) << qint64(280) << qsizetype(0);
    // The Fahrenheit table has eight presets from 525 down to 350, so the last position is 7.
    QTest::newRow("350 °F ends the list")
        << &Values::preheatTemperature(1) << qint64(350) << qsizetype(7);
}

void TestOvenSettingsValues::positionsOfStoredValues() {
    QFETCH(const OvenSettingTable*, table);
    QFETCH(qint64, value);
    QFETCH(qsizetype, position);

    QCOMPARE(table->indexOf(value), std::optional<qsizetype>(position));
}

// The tables hold no finished text: the same table gives other labels when asked with other
// localizations.
void TestOvenSettingsValues::labelsFollowTheLanguage() {
    const AppLocalizations& german = *lookupAppLocalizations(QStringLiteral("de"));

    QCOMPARE(
        Values::loudness().labels(german),
        (QStringList{german.silent(), german.levelOne(), german.levelTwo(), german.levelThree()}));
    // Without this check the comparison above would also pass if the German texts were simply the
    // English ones.
    QVERIFY(Values::loudness().labels(german) != Values::loudness().labels(english()));
    // The language names are the languages' own, in every application language.
    QCOMPARE(Values::firstLanguage().labels(german), Values::firstLanguage().labels(english()));
    // A value outside the table is labelled in the application's language too.
    QCOMPARE(Values::secondLanguage().label(99, german), QString("Sprache 99"));
    // Temperature labels have no words to translate, so the fallback is the same as in English.
    QCOMPARE(Values::preheatTemperature(1).label(123, german), QString::fromUtf8("123°F"));
}

// Fixes the names and numbers at their source; the first and second language tables are expected
// to list them in this same order.
void TestOvenSettingsValues::languageList() {
    QStringList names;
    QList<qint64> numbers;
    for (const Language& language : Language::all()) {
        names.append(language.name);
        numbers.append(language.number);
    }

    QCOMPARE(names,
             (QStringList{"English", "Français", "Deutsch", "Español", "Italiano", "日本語"}));
    QCOMPARE(numbers, (QList<qint64>{4, 12, 5, 1, 11, 22}));
}

// The text is the enumeration's name, a dot and the member's name. The data function already calls
// enumText, so each row carries a finished string and one test body serves different enumeration
// types.
void TestOvenSettingsValues::enumerationTextForms_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("tab") << enumText(OvenSettingsTabs::otherSettings)
                         << "OvenSettingsTabs.otherSettings";
    QTest::newRow("Level 3 is member level")
        << enumText(LoudnessEnum::level) << "LoudnessEnum.level";
    QTest::newRow("silent") << enumText(LoudnessEnum::silent) << "LoudnessEnum.silent";
    QTest::newRow("beep length") << enumText(LengthOfBeepEnum::type2) << "LengthOfBeepEnum.type2";
    QTest::newRow("pitch") << enumText(PitchOfBeepEnum::low) << "PitchOfBeepEnum.low";
    QTest::newRow("pitch clean") << enumText(PitchOfBeepCleanEnum::high)
                                 << "PitchOfBeepCleanEnum.high";
    QTest::newRow("digit") << enumText(MemoryNumberDigitEnum::threeDigits)
                           << "MemoryNumberDigitEnum.threeDigits";
    QTest::newRow("brightness") << enumText(LcdBrightnessEnum::level1)
                                << "LcdBrightnessEnum.level1";
    // A number without a member is written after the dot instead of a name, 7 giving
    // "LoudnessEnum.7".
    QTest::newRow("no member") << enumText(static_cast<LoudnessEnum>(7)) << "LoudnessEnum.7";
}

void TestOvenSettingsValues::enumerationTextForms() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}
