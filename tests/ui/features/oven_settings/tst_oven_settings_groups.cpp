/*
 * Checks the oven settings groups as a user sees them, each group built on a real cubit that has
 * loaded its settings from the fake back-end. A test loads an oven, shows one or two groups in the
 * wide or narrow form, operates a control through settings_test and compares both the cubit's
 * state and what the control displays. A signal spy on the cubit counts the state changes, which
 * proves that a pick causes exactly one and that showing a value causes none. Loading has to come
 * before showing, and changes to stored settings before loading. Expected labels are English
 * because setUp() sets the default locale.
 */
#include "backend_test_case.h"
#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "fake_backend.h"
#include "screenshot.h"
#include "settings_test_support.h"
#include "ui/features/oven_settings/view/settings/oven_settings_group.h"
#include "ui/features/oven_settings/view/settings/setting_choice_input.h"
#include "ui/features/oven_settings/view/settings/setting_dropdown.h"
#include "ui/features/oven_settings/view/settings/settings_groups.h"
#include "ui/shared/styles/app_themes.h"
#include "ui/shared/widgets/atoms/themed_combo_box.h"
#include "ui/shared/widgets/molecules/form_control.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using oven_settings::OvenSettingsTabs;
using settings_test::comboOf;
using settings_test::entries;
using settings_test::shownChoice;

namespace {

// A setting of OvenSettings, to name in a data row.
struct SettingField {
    // Wrapping the member pointer gives it a simple type name for the meta-type macro, and the
    // default value lets QFETCH's machinery create one without arguments.
    qint64 OvenSettings::*field = nullptr;
};

// Both lists run from the highest preset down, in the order of the drop-down. The unit switch test
// relies on their ends: after a switch the preheat temperature shows the last entry and the lowest
// cooking temperature the first.
const QStringList celsiusEntries{"280°C", "270°C", "260°C", "250°C", "240°C", "230°C",
                                 "220°C", "210°C", "200°C", "190°C", "180°C"};
const QStringList fahrenheitEntries{"525°F", "500°F", "475°F", "450°F",
                                    "425°F", "400°F", "375°F", "350°F"};

QSize windowFor(SettingsForm form) {
    return form == SettingsForm::wide ? QSize(640, 420) : QSize(380, 520);
}

} // namespace

Q_DECLARE_METATYPE(SettingField)
Q_DECLARE_METATYPE(SettingsForm)

class TestOvenSettingsGroups : public BackendTestCase {
    Q_OBJECT
private slots:
    void initTestCase();

    void controlsChangeExactlyTheirSetting_data();
    void controlsChangeExactlyTheirSetting();
    void choosingTheShownValueChangesNothing_data();
    void choosingTheShownValueChangesNothing();
    void unitSwitchResetsTheTemperaturesShown_data();
    void unitSwitchResetsTheTemperaturesShown();
    void choiceInputForms_data();
    void choiceInputForms();
    void titlesAndArrangement_data();
    void titlesAndArrangement();
    void valueOutsideItsTableIsShownNotRewritten_data();
    void valueOutsideItsTableIsShownNotRewritten();
    void languageChangeRelabels();
    void pictures_data();
    void pictures();

private:
    // Creates the cubit that load() and showGroup() dereference, so it has to run before either of
    // them.
    void setUp() override;
    // Takes the groups down while their cubit still exists.
    void tearDown() override;
    OvenSettingsGroup* showGroup(OvenSettingsTabs tab, SettingsForm form);
    void load(qint64 ovenId);

    // Declared before the groups, so that it is also destroyed after them: members go in reverse
    // order, and the groups were created on this cubit.
    std::unique_ptr<OvenSettingsCubit> m_cubit;
    // Owns the groups shown in a test. Growing the vector moves the pointers, not the widgets, so
    // a group returned earlier by showGroup() stays valid.
    std::vector<std::unique_ptr<OvenSettingsGroup>> m_groups;
};

void TestOvenSettingsGroups::initTestCase() {
    // The theme is applied to the application once, before any group is built, because the tests
    // compare pixel widths and heights.
    AppThemes::apply(*qApp);
}

void TestOvenSettingsGroups::setUp() {
    // The rows spell out English labels such as "LEVEL 3", so the language must not depend on the
    // machine that runs the tests.
    QLocale::setDefault(QLocale(QLocale::English));
    m_cubit = std::make_unique<OvenSettingsCubit>();
}

void TestOvenSettingsGroups::tearDown() {
    // The order matters: the groups were given a reference to the cubit and must be gone before it
    // is.
    m_groups.clear();
    m_cubit.reset();
    // The relabelling test leaves German as the default, which would otherwise carry over to
    // whatever runs next.
    QLocale::setDefault(QLocale(QLocale::English));
}

void TestOvenSettingsGroups::load(qint64 ovenId) {
    // Blocks until the coroutine has finished while events keep running, so that the fake
    // back-end's answer can arrive.
    QCoro::waitFor(m_cubit->getSettings(ovenId));
    QVERIFY(m_cubit->state().ovenSettings);
}

OvenSettingsGroup* TestOvenSettingsGroups::showGroup(OvenSettingsTabs tab, SettingsForm form) {
    // The group is stored before it is shown, so it is cleaned up even if the window never
    // appears.
    m_groups.emplace_back(settings_groups::create(tab, *m_cubit, form));
    OvenSettingsGroup* group = m_groups.back().get();
    group->resize(windowFor(form));
    group->show();
    // Sizes and positions are reliable only once the window is on screen. The result is nullptr if
    // that does not happen in time, so callers check it before use.
    return QTest::qWaitForWindowExposed(group) ? group : nullptr;
}

// One row for each control and form tested, with the label to pick and the number the setting must
// then hold. Each number differs from what oven 1 stores, since picking the shown value would
// cause no state change and the test expects one.
void TestOvenSettingsGroups::controlsChangeExactlyTheirSetting_data() {
    QTest::addColumn<OvenSettingsTabs>("tab");
    QTest::addColumn<SettingsForm>("form");
    QTest::addColumn<SettingField>("setting");
    QTest::addColumn<QString>("label");
    QTest::addColumn<qint64>("stored");
    const auto row = [](const char* name, OvenSettingsTabs tab, SettingsForm form,
                        qint64 OvenSettings::*field, const QString& label, qint64 stored) {
        QTest::newRow(name) << tab << form << SettingField{field} << label << stored;
    };
    using S = OvenSettings;
    constexpr auto wide = SettingsForm::wide;
    constexpr auto narrow = SettingsForm::narrow;
    constexpr auto temperature = OvenSettingsTabs::temperatureSettings;
    constexpr auto buzzer = OvenSettingsTabs::buzzerSettings;
    constexpr auto language = OvenSettingsTabs::languageSettings;
    constexpr auto other = OvenSettingsTabs::otherSettings;
    // Oven 1 holds 220/250 °C, loudness 2, beep 2/2, preheated beep and door alarm on, clean
    // pitch 3, digits 2, brightness 1, picture, call for cleaning on, German then English.
    row("preheat wide", temperature, wide, &S::preheatTemperature, "180°C", 180);
    row("preheat narrow", temperature, narrow, &S::preheatTemperature, "280°C", 280);
    row("lowest cooking wide", temperature, wide, &S::lowestCookingTemperature, "190°C", 190);
    row("lowest cooking narrow", temperature, narrow, &S::lowestCookingTemperature, "270°C", 270);
    // The wide form writes its choices in capitals, the narrow drop-down as "Level 3". Labels are
    // compared with case, so every row has to use the spelling of its form. Switches read ON and
    // OFF in both.
    row("loudness wide", buzzer, wide, &S::loudness, "LEVEL 3", 3);
    row("loudness narrow", buzzer, narrow, &S::loudness, "Silent", 0);
    row("beep length wide", buzzer, wide, &S::lengthOfBeep, "TYPE 1", 1);
    row("beep length narrow", buzzer, narrow, &S::lengthOfBeep, "Type 3", 3);
    row("beep pitch wide", buzzer, wide, &S::pitchOfBeep, "HIGH", 3);
    row("beep pitch narrow", buzzer, narrow, &S::pitchOfBeep, "Low", 1);
    row("preheated beep", buzzer, wide, &S::preheatedBeep, "OFF", 0);
    row("door alarm", buzzer, narrow, &S::doorAlarm, "OFF", 0);
    row("clean pitch wide", buzzer, wide, &S::pitchOfBeepClean, "NORMAL", 2);
    row("clean pitch narrow", buzzer, narrow, &S::pitchOfBeepClean, "Low", 1);
    // The stored number is not the number in the label: 1, 2 and 3 digits are stored as 0, 1 and
    // 2.
    row("digits wide", other, wide, &S::memoryNumberDigit, "1 DIGIT", 0);
    row("digits narrow", other, narrow, &S::memoryNumberDigit, "2 Digits", 1);
    // Brightness counts from 0, unlike loudness: "LEVEL 3" is stored as 2 here, but as 3 for
    // loudness, where 0 means silent.
    row("brightness wide", other, wide, &S::lcdBrightness, "LEVEL 3", 2);
    row("brightness narrow", other, narrow, &S::lcdBrightness, "Level 1", 0);
    row("home settings", other, wide, &S::homeSettings, "NUMBER", 1);
    row("cavity cleaning", other, narrow, &S::callForCavityCleaning, "OFF", 0);
    // Languages are stored by a code of their own and not by their place in the list. The labels
    // are the languages' own names, so they stay the same in an English interface.
    row("first language wide", language, wide, &S::firstLanguage, "日本語", 22);
    row("first language narrow", language, narrow, &S::firstLanguage, "Español", 1);
    // Both may hold the same language.
    row("second language wide", language, wide, &S::secondLanguage, "Deutsch", 5);
    row("second language narrow", language, narrow, &S::secondLanguage, "Français", 12);
}

void TestOvenSettingsGroups::controlsChangeExactlyTheirSetting() {
    QFETCH(OvenSettingsTabs, tab);
    QFETCH(SettingsForm, form);
    QFETCH(SettingField, setting);
    QFETCH(QString, label);
    QFETCH(qint64, stored);
    load(1);
    OvenSettingsGroup* group = showGroup(tab, form);
    QVERIFY(group);
    SettingControl* control = group->control(setting.field);
    QVERIFY(control);
    // A copy of all settings with just the tested one changed. Comparing whole objects later also
    // catches a control that writes to a neighbouring setting.
    OvenSettings expected = *m_cubit->state().ovenSettings;
    expected.*setting.field = stored;
    // The spy starts after loading and showing, so the count covers the pick alone.
    QSignalSpy states(m_cubit.get(), &CubitBase::stateChanged);

    settings_test::pick(control, label);
    QCOMPARE(states.size(), 1);
    QCOMPARE(m_cubit->state().ovenSettings, std::optional<OvenSettings>(expected));
    // The control has to follow the new state as well, not just send it.
    QCOMPARE(shownChoice(control), label);
}

// The labels are the ones oven 1 already shows: loudness 2 is "LEVEL 2", digits 2 is "3 Digits",
// and the second language is English. There is one row for each kind of control, as each has its
// own way of noticing a repeated choice.
void TestOvenSettingsGroups::choosingTheShownValueChangesNothing_data() {
    QTest::addColumn<OvenSettingsTabs>("tab");
    QTest::addColumn<SettingsForm>("form");
    QTest::addColumn<SettingField>("setting");
    QTest::addColumn<QString>("label");
    QTest::newRow("radio button") << OvenSettingsTabs::buzzerSettings << SettingsForm::wide
                                  << SettingField{&OvenSettings::loudness} << "LEVEL 2";
    QTest::newRow("compact drop-down")
        << OvenSettingsTabs::otherSettings << SettingsForm::narrow
        << SettingField{&OvenSettings::memoryNumberDigit} << "3 Digits";
    QTest::newRow("switch") << OvenSettingsTabs::buzzerSettings << SettingsForm::narrow
                            << SettingField{&OvenSettings::doorAlarm} << "ON";
    QTest::newRow("temperature") << OvenSettingsTabs::temperatureSettings << SettingsForm::wide
                                 << SettingField{&OvenSettings::preheatTemperature} << "220°C";
    QTest::newRow("language") << OvenSettingsTabs::languageSettings << SettingsForm::narrow
                              << SettingField{&OvenSettings::secondLanguage} << "English";
}

void TestOvenSettingsGroups::choosingTheShownValueChangesNothing() {
    QFETCH(OvenSettingsTabs, tab);
    QFETCH(SettingsForm, form);
    QFETCH(SettingField, setting);
    QFETCH(QString, label);
    load(1);
    OvenSettingsGroup* group = showGroup(tab, form);
    QVERIFY(group);
    // Confirms that the label really is the current choice; otherwise the pick below would be an
    // ordinary change.
    QCOMPARE(shownChoice(group->control(setting.field)), label);
    // The complete cubit state is kept, so the comparison covers more than the settings inside it.
    const OvenSettingsCubitState before = m_cubit->state();
    QSignalSpy states(m_cubit.get(), &CubitBase::stateChanged);
    settings_test::pick(group->control(setting.field), label);
    QCOMPARE(states.size(), 0);
    QCOMPARE(m_cubit->state(), before);
}

// Pressing a unit resets both temperatures even when that unit is already active. Oven 1 goes from
// 220 and 250 to 180 and 280 with "Celsius again": the preheat temperature takes the lowest preset
// and the lowest cooking temperature the highest. Oven 3 is the one that starts in Fahrenheit.
void TestOvenSettingsGroups::unitSwitchResetsTheTemperaturesShown_data() {
    QTest::addColumn<qint64>("ovenId");
    QTest::addColumn<SettingsForm>("form");
    QTest::addColumn<QString>("press");
    QTest::addColumn<QStringList>("expectedEntries");
    QTest::addColumn<QString>("preheat");
    QTest::addColumn<QString>("lowestCooking");
    QTest::newRow("Celsius again")
        << qint64(1) << SettingsForm::wide << "°C" << celsiusEntries << "180°C"
        << "280°C";
    QTest::newRow("to Fahrenheit")
        << qint64(1) << SettingsForm::narrow << "°F" << fahrenheitEntries << "350°F"
        << "525°F";
    QTest::newRow("Fahrenheit again")
        << qint64(3) << SettingsForm::narrow << "°F" << fahrenheitEntries << "350°F"
        << "525°F";
    QTest::newRow("to Celsius") << qint64(3) << SettingsForm::wide << "°C" << celsiusEntries
                                << "180°C"
                                << "280°C";
}

void TestOvenSettingsGroups::unitSwitchResetsTheTemperaturesShown() {
    QFETCH(qint64, ovenId);
    QFETCH(SettingsForm, form);
    QFETCH(QString, press);
    QFETCH(QStringList, expectedEntries);
    QFETCH(QString, preheat);
    QFETCH(QString, lowestCooking);
    load(ovenId);
    // Two groups share one cubit here. The unit is pressed in one and the temperatures change in
    // the other, so the new values can reach them only through the cubit's state.
    OvenSettingsGroup* temperatures = showGroup(OvenSettingsTabs::temperatureSettings, form);
    OvenSettingsGroup* other = showGroup(OvenSettingsTabs::otherSettings, form);
    QVERIFY(temperatures && other);
    SettingControl* preheatControl = temperatures->control(&OvenSettings::preheatTemperature);
    SettingControl* lowestControl = temperatures->control(&OvenSettings::lowestCookingTemperature);
    // Before: the presets of the oven's own unit, the stored values selected.
    QCOMPARE(entries(comboOf(preheatControl)).size(), ovenId == 3 ? 8 : 11);

    settings_test::pick(other->control(&OvenSettings::temperatureUnit), press);
    // Both drop-downs have to be refilled; entries of the old unit must not remain among the new
    // ones.
    QCOMPARE(entries(comboOf(preheatControl)), expectedEntries);
    QCOMPARE(entries(comboOf(lowestControl)), expectedEntries);
    QCOMPARE(shownChoice(preheatControl), preheat);
    QCOMPARE(shownChoice(lowestControl), lowestCooking);
    QCOMPARE(shownChoice(other->control(&OvenSettings::temperatureUnit)), press);
}

void TestOvenSettingsGroups::choiceInputForms_data() {
    QTest::addColumn<SettingsForm>("form");
    QTest::addColumn<qint64>("loudness");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QString>("shown");
    // The width is 0 in the narrow row because there are no radio buttons to measure; the test
    // returns before it would use the number.
    QTest::addColumn<int>("buttonWidth");
    QTest::newRow("wide, Level 3")
        << SettingsForm::wide << qint64(3) << QStringList{"SILENT", "LEVEL 1", "LEVEL 2", "LEVEL 3"}
        << "LEVEL 3" << 115;
    QTest::newRow("wide, silent") << SettingsForm::wide << qint64(0)
                                  << QStringList{"SILENT", "LEVEL 1", "LEVEL 2", "LEVEL 3"}
                                  << "SILENT" << 115;
    QTest::newRow("narrow, Level 3")
        << SettingsForm::narrow << qint64(3)
        << QStringList{"Silent", "Level 1", "Level 2", "Level 3"} << "Level 3" << 0;
}

void TestOvenSettingsGroups::choiceInputForms() {
    QFETCH(SettingsForm, form);
    QFETCH(qint64, loudness);
    QFETCH(QStringList, choices);
    QFETCH(QString, shown);
    QFETCH(int, buttonWidth);
    // The back-end is changed before load(), because the cubit takes its values from there at that
    // moment.
    settings_test::storeSettings(backend(), 1, {{"loudness", loudness}});
    load(1);
    OvenSettingsGroup* group = showGroup(OvenSettingsTabs::buzzerSettings, form);
    QVERIFY(group);
    auto* input = qobject_cast<SettingChoiceInput*>(group->control(&OvenSettings::loudness));
    QVERIFY(input);
    QCOMPARE(shownChoice(input), shown);
    if (form == SettingsForm::narrow) {
        // The two forms exclude each other: a narrow input has a drop-down and no radio buttons, a
        // wide one the reverse.
        QVERIFY(input->radioButtons().isEmpty());
        QCOMPARE(entries(input->dropdown()), choices);
        // An upper bound instead of an exact height: it checks the compact look and leaves the
        // style some room.
        QVERIFY(input->dropdown()->height() <= 30);
        return;
    }
    QVERIFY(!input->dropdown());
    QStringList texts;
    for (const QRadioButton* button : input->radioButtons()) {
        texts.append(button->text());
        // All buttons of one setting share a width, whatever the length of their text, so that
        // they form even columns.
        QCOMPARE(button->width(), buttonWidth);
    }
    QCOMPARE(texts, choices);
    // The beep settings have wider buttons.
    auto* pitch = qobject_cast<SettingChoiceInput*>(group->control(&OvenSettings::pitchOfBeep));
    QCOMPARE(pitch->radioButtons().first()->width(), 140);
}

// An empty title means that the title label is hidden, as in the narrow temperature group. The
// labels are listed in the order of the rows.
void TestOvenSettingsGroups::titlesAndArrangement_data() {
    QTest::addColumn<OvenSettingsTabs>("tab");
    QTest::addColumn<SettingsForm>("form");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("labels");
    // Whether the second row stands beside the first; else it stands below it.
    QTest::addColumn<bool>("sideBySide");
    const QStringList temperatures{"Preheat temp", "Lowest cooking temp"};
    const QStringList languages{"Language 1", "Language 2"};
    const QStringList buzzer{"Loudness",       "Length of beep", "Pitch of beep",
                             "Preheated beep", "Door Alarm",     "Pitch of beep clean"};
    const QStringList other{"Memory number digit", "LCD brightness", "Home settings",
                            "Temperature unit", "Call for cavity clean"};
    QTest::newRow("temperature wide") << OvenSettingsTabs::temperatureSettings << SettingsForm::wide
                                      << "Temperature Settings" << temperatures << true;
    QTest::newRow("temperature narrow") << OvenSettingsTabs::temperatureSettings
                                        << SettingsForm::narrow << "" << temperatures << false;
    QTest::newRow("language wide") << OvenSettingsTabs::languageSettings << SettingsForm::wide
                                   << "Language Settings" << languages << true;
    QTest::newRow("language narrow") << OvenSettingsTabs::languageSettings << SettingsForm::narrow
                                     << "Language Settings" << languages << false;
    QTest::newRow("buzzer wide") << OvenSettingsTabs::buzzerSettings << SettingsForm::wide
                                 << "Buzzer Settings" << buzzer << false;
    QTest::newRow("other narrow") << OvenSettingsTabs::otherSettings << SettingsForm::narrow
                                  << "Other Settings" << other << false;
}

void TestOvenSettingsGroups::titlesAndArrangement() {
    QFETCH(OvenSettingsTabs, tab);
    QFETCH(SettingsForm, form);
    QFETCH(QString, title);
    QFETCH(QStringList, labels);
    QFETCH(bool, sideBySide);
    load(1);
    OvenSettingsGroup* group = showGroup(tab, form);
    QVERIFY(group);
    // Visibility and text are checked apart, since a hidden label may still hold any text.
    QCOMPARE(group->titleLabel()->isVisible(), !title.isEmpty());
    if (!title.isEmpty())
        QCOMPARE(group->titleLabel()->text(), title);
    QStringList shownLabels;
    for (const FormControl* row : group->rows()) {
        shownLabels.append(row->labelWidget()->text());
        QVERIFY(row->labelWidget()->font().bold());
    }
    QCOMPARE(shownLabels, labels);
    const QRect first = group->rows().at(0)->geometry();
    const QRect second = group->rows().at(1)->geometry();
    // The two checks are not simple opposites. Rows that overlap, or that are shifted by a few
    // pixels, would be neither side by side nor one below the other, and would fail one of them.
    // Side by side needs the same top edge and a second row that begins to the right of the first.
    QCOMPARE(second.top() == first.top() && second.left() > first.right(), sideBySide);
    QCOMPARE(second.top() > first.bottom(), !sideBySide);

    // On narrow windows the lower temperature and both languages take the group's width.
    if (form != SettingsForm::narrow || tab == OvenSettingsTabs::buzzerSettings ||
        tab == OvenSettingsTabs::otherSettings)
        return;
    // What remains here are the narrow temperature and language groups. The child's width is the
    // space that a full-width drop-down has to fill.
    const int rowWidth = group->child()->width();
    // The cast is used without a check, which holds because both remaining groups consist of
    // SettingDropdown controls.
    const auto dropdownWidth = [group](qint64 OvenSettings::*field) {
        return qobject_cast<SettingDropdown*>(group->control(field))->dropdown()->width();
    };
    if (tab == OvenSettingsTabs::temperatureSettings) {
        // The preheat drop-down keeps its own width of 270 while the one below it stretches.
        QCOMPARE(dropdownWidth(&OvenSettings::preheatTemperature), 270);
        QCOMPARE(dropdownWidth(&OvenSettings::lowestCookingTemperature), rowWidth);
    } else {
        QCOMPARE(dropdownWidth(&OvenSettings::firstLanguage), rowWidth);
        QCOMPARE(dropdownWidth(&OvenSettings::secondLanguage), rowWidth);
    }
}

// Each row stores a value that the control has no entry for. A drop-down then shows the raw value
// in an extra entry, while radio buttons show no selection. In neither case may the stored value
// be replaced just because it was displayed.
void TestOvenSettingsGroups::valueOutsideItsTableIsShownNotRewritten_data() {
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<OvenSettingsTabs>("tab");
    QTest::addColumn<SettingsForm>("form");
    QTest::addColumn<SettingField>("setting");
    // What the control shows: empty for no radio button selected.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("pickAfterwards");
    using Tabs = OvenSettingsTabs;
    QTest::newRow("temperature not a preset")
        << QJsonObject{{"preheatTemperature", 123}} << Tabs::temperatureSettings
        << SettingsForm::wide << SettingField{&OvenSettings::preheatTemperature} << "123°C"
        << "200°C";
    // A unit of 7 is treated as Fahrenheit. The 250 is not converted; it appears as "250°F", an
    // extra entry, because the Fahrenheit presets start at 350.
    QTest::newRow("Celsius temperature of a Fahrenheit oven")
        << QJsonObject{{"temperatureUnit", 7}, {"lowestCookingTemperature", 250}}
        << Tabs::temperatureSettings << SettingsForm::narrow
        << SettingField{&OvenSettings::lowestCookingTemperature} << "250°F"
        << "500°F";
    QTest::newRow("language not in the list")
        << QJsonObject{{"firstLanguage", 99}} << Tabs::languageSettings << SettingsForm::wide
        << SettingField{&OvenSettings::firstLanguage} << "Language 99"
        << "Italiano";
    QTest::newRow("negative language")
        << QJsonObject{{"secondLanguage", -1}} << Tabs::languageSettings << SettingsForm::narrow
        << SettingField{&OvenSettings::secondLanguage} << "Language -1"
        << "English";
    QTest::newRow("loudness above 3, radio buttons")
        << QJsonObject{{"loudness", 4}} << Tabs::buzzerSettings << SettingsForm::wide
        << SettingField{&OvenSettings::loudness} << ""
        << "LEVEL 1";
    // Written as a floating-point number, which JSON holds exactly at this size. Cut down to 32
    // bits it would read 705032704, so the label proves that the value keeps its full width on the
    // way.
    QTest::newRow("loudness beyond 32 bits, drop-down")
        << QJsonObject{{"loudness", 5000000000.0}} << Tabs::buzzerSettings << SettingsForm::narrow
        << SettingField{&OvenSettings::loudness} << "5000000000"
        << "Level 2";
    QTest::newRow("beep length 0")
        << QJsonObject{{"lengthOfBeep", 0}} << Tabs::buzzerSettings << SettingsForm::wide
        << SettingField{&OvenSettings::lengthOfBeep} << ""
        << "TYPE 2";
    // The raw value 3 is shown as "3" and not as "4 Digits": the rule that adds one applies to the
    // known values 0 to 2 alone.
    QTest::newRow("digits above 2")
        << QJsonObject{{"memoryNumberDigit", 3}} << Tabs::otherSettings << SettingsForm::narrow
        << SettingField{&OvenSettings::memoryNumberDigit} << "3"
        << "1 Digit";
}

void TestOvenSettingsGroups::valueOutsideItsTableIsShownNotRewritten() {
    QFETCH(QJsonObject, stored);
    QFETCH(OvenSettingsTabs, tab);
    QFETCH(SettingsForm, form);
    QFETCH(SettingField, setting);
    QFETCH(QString, shown);
    QFETCH(QString, pickAfterwards);
    settings_test::storeSettings(backend(), 1, stored);
    load(1);
    const OvenSettingsCubitState loaded = m_cubit->state();
    // Here the spy starts before the group is created, unlike in the other tests, so a control
    // that writes a corrected value back while it is being built is counted too.
    QSignalSpy states(m_cubit.get(), &CubitBase::stateChanged);
    OvenSettingsGroup* group = showGroup(tab, form);
    QVERIFY(group);
    SettingControl* control = group->control(setting.field);
    // Radio buttons give an empty text here, because shownChoice() finds none of them checked.
    QCOMPARE(shownChoice(control), shown);
    if (QComboBox* combo = comboOf(control)) {
        // The raw entry comes last; choosing it again is no change.
        QCOMPARE(entries(combo).last(), shown);
        // Opening the list and clicking the raw entry must count as choosing the shown value, so
        // the state stays as it was loaded.
        settings_test::choose(combo, shown);
    }
    QCOMPARE(states.size(), 0);
    QCOMPARE(m_cubit->state(), loaded);

    // A pick of the user replaces the value, and the raw entry goes.
    settings_test::pick(control, pickAfterwards);
    // The count runs from before the group was shown, so 1 means that this pick is the only change
    // in the whole test.
    QCOMPARE(states.size(), 1);
    QCOMPARE(shownChoice(control), pickAfterwards);
    // The extra entry exists only while the setting holds that value; left behind, it would let
    // the user choose an invalid value again.
    if (QComboBox* combo = comboOf(control))
        QVERIFY(!entries(combo).contains(shown));
}

void TestOvenSettingsGroups::languageChangeRelabels() {
    load(1);
    OvenSettingsGroup* group = showGroup(OvenSettingsTabs::buzzerSettings, SettingsForm::wide);
    QVERIFY(group);
    QLocale::setDefault(QLocale(QLocale::German));
    // Changing the default locale alone does not tell the widgets anything. The group renews its
    // texts on this event, which sendEvent() delivers at once, so the checks can follow directly
    // and the event may live on the stack.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(group, &change);
    const AppLocalizations& german = *lookupAppLocalizations(QLocale(QLocale::German));
    QCOMPARE(group->titleLabel()->text(), german.buzzerSettings());
    QCOMPARE(group->rows().first()->labelWidget()->text(), german.loudness());
    // The capitals of the wide form are applied to the translated text again, while the ON side of
    // the switch is taken as it stands in the translation.
    QCOMPARE(shownChoice(group->control(&OvenSettings::loudness)), german.levelTwo().toUpper());
    QCOMPARE(shownChoice(group->control(&OvenSettings::doorAlarm)), german.on());
}

void TestOvenSettingsGroups::pictures_data() {
    QTest::addColumn<OvenSettingsTabs>("tab");
    QTest::addColumn<SettingsForm>("form");
    // Running over listOrder gives each listed tab a wide and a narrow picture without naming the
    // tabs here.
    for (const OvenSettingsTabs tab : settings_groups::listOrder) {
        // Keeps what follows the first dot of the enum's text, so that the row and the picture
        // carry the short name of the tab.
        const QString name = oven_settings::enumText(tab).section('.', 1);
        QTest::newRow(qPrintable(name + "_wide")) << tab << SettingsForm::wide;
        QTest::newRow(qPrintable(name + "_narrow")) << tab << SettingsForm::narrow;
    }
}

void TestOvenSettingsGroups::pictures() {
    QFETCH(OvenSettingsTabs, tab);
    QFETCH(SettingsForm, form);
    load(1);
    OvenSettingsGroup* group = showGroup(tab, form);
    QVERIFY(group);
    // These two groups have just two rows and would leave much of the window empty, so the window
    // takes the height the group asks for and keeps its width.
    if (tab == OvenSettingsTabs::temperatureSettings || tab == OvenSettingsTabs::languageSettings)
        group->resize(group->width(), group->sizeHint().height());
    // The row's tag ends the file name, so every combination of tab and form gets a picture of its
    // own.
    QVERIFY(screenshot::save(group, QStringLiteral("oven_settings_group_") +
                                        QString::fromLatin1(QTest::currentDataTag())));
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code has to be included here, after the class.
QTEST_MAIN(TestOvenSettingsGroups)
#include "tst_oven_settings_groups.moc"
