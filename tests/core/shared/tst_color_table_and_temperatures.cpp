/*
 * Checks the colour table and the temperature helpers by direct calls, without a back-end or a
 * window. The colour tests follow the way from a stored or translated name to a label, a row or a
 * colour, with white or -1 for unknown names. The temperature tests cover the presets, the default
 * and the unit sign for a unit that may be absent. Each slot ending in _data fills the rows for
 * the slot it is named after, and catalogue() supplies the texts of a language where one is
 * needed.
 */
#include "core/foundation/utils/material_palette.h"
#include "core/l10n/app_localizations.h"
#include "core/shared/utils/color_table.h"
#include "core/shared/utils/temperature_utils.h"

#include <QTest>

#include <optional>

// Optional columns let a row pass an absent value, which the tests keep apart from 0 and from an
// empty text.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<QString>)

class TestColorTableAndTemperatures : public QObject {
    Q_OBJECT
private slots:
    void englishLabelsAreTheStoredNames();
    void translatedLabels_data();
    void translatedLabels();
    void computeColorOption_data();
    void computeColorOption();
    void selectionByStoredValue_data();
    void selectionByStoredValue();
    void presets_data();
    void presets();
    void defaultTemperature_data();
    void defaultTemperature();
    void unitText_data();
    void unitText();

private:
    // An unknown language ends the whole run, because qFatal does not return. The dereference is
    // therefore reached only with a catalogue in hand.
    static const AppLocalizations& catalogue(const QString& code) {
        const AppLocalizations* texts = lookupAppLocalizations(code);
        if (!texts)
            qFatal("no catalogue for %s", qPrintable(code));
        return *texts;
    }
};

// The English label doubles as the name that is stored, so label, key and stored name have to
// agree in each row: row 8 has the label Navy, the key navy and the stored name Navy. The order
// matters as well, since other tests address the rows by index.
void TestColorTableAndTemperatures::englishLabelsAreTheStoredNames() {
    const QList<ColorDropdownItem> options =
        ColorTable::buildTranslatedColorOptions(catalogue(QStringLiteral("en")));
    const QStringList expected{"Black",   "Blue",   "Lime",   "Cyan",  "Red",
                               "Fuchsia", "Yellow", "White",  "Navy",  "Green",
                               "Teal",    "Maroon", "Purple", "Olive", "Gray"};
    // A failed QCOMPARE leaves the function, so the loop cannot run past the end of the expected
    // names.
    QCOMPARE(options.size(), expected.size());
    for (qsizetype i = 0; i < options.size(); ++i) {
        QCOMPARE(options[i].label, expected[i]);
        QCOMPARE(options[i].key, expected[i].toLower());
        QCOMPARE(ColorTable::storedName(ColorTable::rows()[std::size_t(i)].key), expected[i]);
    }
}

// A row keeps its position in each language: row 1 is Blue in English and Blau in German. The
// colour shown need not be the one the name suggests, as Navy is drawn in indigo and Olive in
// light green.
void TestColorTableAndTemperatures::translatedLabels_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QRgb>("color");
    QTest::newRow("en blue") << "en" << 1 << "Blue" << material_palette::blue500;
    QTest::newRow("en navy is indigo") << "en" << 8 << "Navy" << material_palette::indigo500;
    QTest::newRow("en fuchsia is purple accent")
        << "en" << 5 << "Fuchsia" << material_palette::purpleAccentA200;
    QTest::newRow("en maroon is brown") << "en" << 11 << "Maroon" << material_palette::brown500;
    QTest::newRow("en olive is light green")
        << "en" << 13 << "Olive" << material_palette::lightGreen500;
    QTest::newRow("de gray") << "de" << 14 << "Grau" << material_palette::grey500;
    QTest::newRow("de blue") << "de" << 1 << "Blau" << material_palette::blue500;
}

void TestColorTableAndTemperatures::translatedLabels() {
    QFETCH(QString, language);
    QFETCH(int, row);
    QFETCH(QString, label);
    QFETCH(QRgb, color);
    const QList<ColorDropdownItem> options =
        ColorTable::buildTranslatedColorOptions(catalogue(language));
    // Checked before indexing; the highest row used is 14.
    QCOMPARE(options.size(), 15);
    QCOMPARE(options[row].label, label);
    // rgba() includes the alpha channel, so the opacity has to match too.
    QCOMPARE(options[row].color.rgba(), color);
}

// Stored names match in any case and under any of the tested languages, so Gray is still found
// with the German catalogue. Translated labels match only as written: Grau gives grey, but grau
// falls back to white like an empty, absent or unknown name.
void TestColorTableAndTemperatures::computeColorOption_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<std::optional<QString>>("value");
    QTest::addColumn<QRgb>("color");
    const std::optional<QString> none;
    QTest::newRow("Blue") << "en" << std::optional<QString>("Blue") << material_palette::blue500;
    QTest::newRow("blue") << "en" << std::optional<QString>("blue") << material_palette::blue500;
    QTest::newRow("BLUE") << "en" << std::optional<QString>("BLUE") << material_palette::blue500;
    QTest::newRow("Navy") << "en" << std::optional<QString>("Navy") << material_palette::indigo500;
    QTest::newRow("empty") << "en" << std::optional<QString>("") << material_palette::white;
    QTest::newRow("absent") << "en" << none << material_palette::white;
    QTest::newRow("Pink") << "en" << std::optional<QString>("Pink") << material_palette::white;
    QTest::newRow("de stored Gray")
        << "de" << std::optional<QString>("Gray") << material_palette::grey500;
    QTest::newRow("de label Grau")
        << "de" << std::optional<QString>("Grau") << material_palette::grey500;
    QTest::newRow("de label needs exact case")
        << "de" << std::optional<QString>("grau") << material_palette::white;
}

void TestColorTableAndTemperatures::computeColorOption() {
    QFETCH(QString, language);
    QFETCH(std::optional<QString>, value);
    QFETCH(QRgb, color);
    QCOMPARE(ColorTable::computeColorOption(value, catalogue(language)).rgba(), color);
}

// The lookup takes no catalogue and so knows stored names only, in any case. Anything else gives
// -1, including a German label that computeColorOption would accept.
void TestColorTableAndTemperatures::selectionByStoredValue_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("index");
    QTest::newRow("Gray") << "Gray" << 14;
    QTest::newRow("teal") << "teal" << 10;
    QTest::newRow("Pink") << "Pink" << -1;
    QTest::newRow("a German label is no key") << "Grau" << -1;
}

void TestColorTableAndTemperatures::selectionByStoredValue() {
    QFETCH(QString, value);
    QFETCH(int, index);
    QCOMPARE(ColorTable::indexOfStoredValue(value), index);
}

// Only 0 and an absent unit select the Celsius list. The rows with 2 and -1 make sure that the
// Fahrenheit list goes with any other value and not just with 1.
void TestColorTableAndTemperatures::presets_data() {
    QTest::addColumn<std::optional<int>>("unit");
    QTest::addColumn<QList<int>>("expected");
    const QList<int> celsius{180, 190, 200, 210, 220, 230, 240, 250, 260, 270, 280};
    const QList<int> fahrenheit{350, 375, 400, 425, 450, 475, 500, 525};
    QTest::newRow("absent") << std::optional<int>() << celsius;
    QTest::newRow("0") << std::optional<int>(0) << celsius;
    QTest::newRow("1") << std::optional<int>(1) << fahrenheit;
    QTest::newRow("2") << std::optional<int>(2) << fahrenheit;
    QTest::newRow("-1") << std::optional<int>(-1) << fahrenheit;
}

void TestColorTableAndTemperatures::presets() {
    QFETCH(std::optional<int>, unit);
    QFETCH(QList<int>, expected);
    QCOMPARE(TemperatureUtils::getListOfTemperatures(unit), expected);
}

// The default is the first preset of the unit, or the last one when reversed: 180 and 280 for
// Celsius, 350 and 525 for Fahrenheit. Changing the ends of the lists in presets_data means
// changing these rows too.
void TestColorTableAndTemperatures::defaultTemperature_data() {
    QTest::addColumn<std::optional<int>>("unit");
    QTest::addColumn<bool>("isReversed");
    QTest::addColumn<int>("expected");
    QTest::newRow("absent") << std::optional<int>() << false << 180;
    QTest::newRow("0") << std::optional<int>(0) << false << 180;
    QTest::newRow("0 reversed") << std::optional<int>(0) << true << 280;
    QTest::newRow("1") << std::optional<int>(1) << false << 350;
    QTest::newRow("1 reversed") << std::optional<int>(1) << true << 525;
}

void TestColorTableAndTemperatures::defaultTemperature() {
    QFETCH(std::optional<int>, unit);
    QFETCH(bool, isReversed);
    QFETCH(int, expected);
    QCOMPARE(TemperatureUtils::getDefaultTemperatureForUnit(unit, isReversed), expected);
}

// Follows the same rule as the presets: absent and 0 mean Celsius, and even 7 means Fahrenheit.
void TestColorTableAndTemperatures::unitText_data() {
    QTest::addColumn<std::optional<int>>("unit");
    QTest::addColumn<QString>("text");
    QTest::newRow("no settings") << std::optional<int>() << QStringLiteral("°C");
    QTest::newRow("0") << std::optional<int>(0) << QStringLiteral("°C");
    QTest::newRow("1") << std::optional<int>(1) << QStringLiteral("°F");
    QTest::newRow("7") << std::optional<int>(7) << QStringLiteral("°F");
}

// In English the translated unit and the abbreviation are the same text, so one expected value
// serves both calls.
void TestColorTableAndTemperatures::unitText() {
    QFETCH(std::optional<int>, unit);
    QFETCH(QString, text);
    const AppLocalizations& english = catalogue(QStringLiteral("en"));
    QCOMPARE(TemperatureUtils::getTranslatedTemperatureUnit(english, unit), text);
    QCOMPARE(TemperatureUtils::getTemperatureUnitAbbreviation(english, unit), text);
}

// The helpers need no GUI application. The moc file has to be included here because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TestColorTableAndTemperatures)
#include "tst_color_table_and_temperatures.moc"
