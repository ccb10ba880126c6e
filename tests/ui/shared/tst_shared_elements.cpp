/*
 * Drives shared widgets and layouts with simulated clicks, key strokes and directly emitted
 * signals, then compares what they report, show and place. Signal spies record the reports, and
 * several tests also check that a widget leaves its own state alone until its owner sets it. The
 * layout tests use blocks with a known size hint, so the expected rectangles are plain arithmetic.
 * The default locale is shared by the whole process; two tests switch it to German, and the
 * cleanup after each test restores English.
 */
#include "screenshot.h"
#include "ui/shared/admin/wrapping_header.h"
#include "ui/shared/styles/app_themes.h"
#include "ui/shared/widgets/atoms/color_dropdown.h"
#include "ui/shared/widgets/atoms/dropdown_input.h"
#include "ui/shared/widgets/atoms/line_clamp_label.h"
#include "ui/shared/widgets/atoms/lock_icon_switcher.h"
#include "ui/shared/widgets/atoms/slider_with_text_field.h"
#include "ui/shared/widgets/atoms/styled_dropdown_button.h"
#include "ui/shared/widgets/atoms/text_switch.h"
#include "ui/shared/widgets/atoms/themed_combo_box.h"
#include "ui/shared/widgets/atoms/themed_drop_down_button.h"
#include "ui/shared/widgets/molecules/color_input.h"
#include "ui/shared/widgets/molecules/controlled_expansion_tile.h"
#include "ui/shared/widgets/molecules/file_path_input.h"
#include "ui/shared/widgets/molecules/flow_layout.h"
#include "ui/shared/widgets/molecules/grid_layout.h"
#include "ui/shared/widgets/molecules/page_footer.h"
#include "ui/shared/widgets/molecules/page_header.h"
#include "ui/shared/widgets/molecules/primary_container.h"
#include "ui/shared/widgets/molecules/slider_input.h"
#include "ui/shared/widgets/molecules/text_input.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>
#include <optional>

// The title column of primaryContainerTitle_data holds this type, which Qt's meta-type system must
// know before it can be stored in a test row. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// A part of a flowing row with the width it asks for.
class Block : public QWidget {
public:
    Block(int preferredWidth, QWidget* parent)
        : QWidget(parent)
        , m_preferredWidth(preferredWidth) {}
    // The height is the same for all blocks, so with the spacing of 8 used below a second row
    // starts at y 28.
    QSize sizeHint() const override { return {m_preferredWidth, blockHeight}; }

    static constexpr int blockHeight = 20;

private:
    int m_preferredWidth;
};

} // namespace

// Qt Test runs these slots in order of declaration and calls a test once per row of the slot with
// the same name plus _data. initTestCase runs once before the tests, cleanup after each test or
// row.
class TestSharedElements : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void textSwitchReportsEveryPress_data();
    void textSwitchReportsEveryPress();
    void sliderButtons_data();
    void sliderButtons();
    void sliderInputStartsAtMinimumOrValue_data();
    void sliderInputStartsAtMinimumOrValue();
    void zoomSliderDragsOnItsGrid();
    void sliderDisabledIgnoresInput();
    void sliderResetsOnNewInputs();
    void textInputRules_data();
    void textInputRules();
    void expansionTileHidesBodyWhenClosed();
    void pageHeaderLock();
    void pageFooterFollowsTheWindow();
    void themedDropDownButtonSuffix();
    void dropdownInputValues();
    void colorDropdownSelectionAndChoice();
    void languageChangeKeepsTypedTextAndRelabels();
    void filePathInputPicks();
    void styledDropdownButtonReportsEntry();
    void styledDropdownButtonGoesWithItsOpenMenu();
    void primaryContainerTitle_data();
    void primaryContainerTitle();
    void gridLayoutRows();
    void flowLayoutRows_data();
    void flowLayoutRows();
    void flowLayoutColumns_data();
    void flowLayoutColumns();
    void flowLayoutFirstItemYields_data();
    void flowLayoutFirstItemYields();
    void wrappingHeaderBreaksALongWord_data();
    void wrappingHeaderBreaksALongWord();
    void lineClampLabelCutsATextOfMegabytes();
};

namespace {

// Side 0 is the first button and any other number the second, so 1 - selected names the opposite
// button as long as selected is 0 or 1.
QPushButton* switchButton(TextSwitch& textSwitch, int side) {
    return side == 0 ? textSwitch.firstButton() : textSwitch.secondButton();
}

} // namespace

// The theme is applied before a test builds its widgets, and the fixed language keeps the expected
// colour names independent of the machine's locale.
void TestSharedElements::initTestCase() {
    AppThemes::apply(*qApp);
    QLocale::setDefault(QLocale(QLocale::English));
}

// A failed QCOMPARE returns from its test at once, so a reset at the end of the German tests could
// be skipped. Here it happens in either case, and the next test starts in English.
void TestSharedElements::cleanup() {
    QLocale::setDefault(QLocale(QLocale::English));
}

void TestSharedElements::textSwitchReportsEveryPress_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("selected");
    QTest::newRow("first while first selected") << 0 << 0 << 0;
    QTest::newRow("second while first selected") << 0 << 1 << 0;
    QTest::newRow("second while second selected") << 1 << 1 << 1;
    QTest::newRow("first while second selected") << 1 << 0 << 1;
    // A value other than 0 selects the second button but is kept as given: after the press,
    // value() must still be 2, not 1.
    QTest::newRow("value 2 selects the second") << 2 << 1 << 1;
}

void TestSharedElements::textSwitchReportsEveryPress() {
    QFETCH(int, value);
    QFETCH(int, pressed);
    QFETCH(int, selected);
    TextSwitch textSwitch(QStringLiteral("Off"), QStringLiteral("On"), value);
    QCOMPARE(switchButton(textSwitch, selected)->property("selected").toBool(), true);
    QCOMPARE(switchButton(textSwitch, 1 - selected)->property("selected").toBool(), false);
    QSignalSpy changed(&textSwitch, &TextSwitch::changed);
    QTest::mouseClick(switchButton(textSwitch, pressed), Qt::LeftButton);
    // One report is expected even when the pressed button is the one already selected.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), pressed);
    // The owner decides; the switch itself keeps its value.
    QCOMPARE(textSwitch.value(), value);
}

// The buttons move by 10 and stop at the ends of the range: 95 goes to 100, not 105, and 5 goes to
// 0. A press that cannot change the value, such as plus at 100, reports nothing, hence the empty
// lists.
void TestSharedElements::sliderButtons_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<QList<double>>("reported");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plus at max") << 100.0 << true << QList<double>{} << "100%";
    QTest::newRow("plus at 95") << 95.0 << true << QList<double>{100.0} << "100%";
    QTest::newRow("plus at 40") << 40.0 << true << QList<double>{50.0} << "50%";
    QTest::newRow("minus at min") << 0.0 << false << QList<double>{} << "0%";
    QTest::newRow("minus at 5") << 5.0 << false << QList<double>{0.0} << "0%";
    // Only the shown text is rounded: 42.5 - 10 is reported as 32.5 and displayed as 33%.
    QTest::newRow("minus at 42.5 rounds half up") << 42.5 << false << QList<double>{32.5} << "33%";
    QTest::newRow("plus above max comes back to max")
        << 150.0 << true << QList<double>{100.0} << "100%";
}

void TestSharedElements::sliderButtons() {
    QFETCH(double, start);
    QFETCH(bool, plus);
    QFETCH(QList<double>, reported);
    QFETCH(QString, shown);
    // The start value goes in as it is, even 150 for a maximum of 100; the row for that case
    // expects the next press to bring it back into the range.
    SliderWithTextField slider(0, 100, start, 5, false);
    QSignalSpy changed(&slider, &SliderWithTextField::changed);
    QTest::mouseClick(plus ? slider.plusButton() : slider.minusButton(), Qt::LeftButton);
    QList<double> values;
    // Collecting the whole list of reports checks their number as well as their values, so a
    // doubled signal fails too.
    for (const QList<QVariant>& arguments : changed)
        values.append(arguments.at(0).toDouble());
    QCOMPARE(values, reported);
    QCOMPARE(slider.valueField()->text(), shown);
}

void TestSharedElements::sliderInputStartsAtMinimumOrValue_data() {
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    // Only the lower end is covered by these rows: -20 is raised to 0, and 0 is raised to 10 where
    // the range begins at 10.
    QTest::newRow("below minimum") << 0.0 << -20.0 << "0%";
    QTest::newRow("zoom below minimum") << 10.0 << 0.0 << "10%";
    QTest::newRow("inside the range") << 0.0 << 60.0 << "60%";
}

void TestSharedElements::sliderInputStartsAtMinimumOrValue() {
    QFETCH(double, minimum);
    QFETCH(double, value);
    QFETCH(QString, shown);
    SliderInput input(QStringLiteral("Transparency"), minimum, 100, value, 5, false);
    QCOMPARE(input.slider()->valueField()->text(), shown);
    QCOMPARE(input.currentValue(), std::max(minimum, value));
    // The field only displays the value. It must be neither enabled nor reachable by focus, even
    // though the slider itself is enabled here.
    QVERIFY(!input.slider()->valueField()->isEnabled());
    QCOMPARE(input.slider()->valueField()->focusPolicy(), Qt::NoFocus);
}

void TestSharedElements::zoomSliderDragsOnItsGrid() {
    SliderInput zoom(QStringLiteral("Zoom"), 10, 200, 10, 10, false);
    QSignalSpy changed(&zoom, &SliderInput::changed);
    // One step of the handle is the range divided by the fifth argument: (200 - 10) / 10 = 19, so
    // 10 becomes 29.
    zoom.slider()->slider()->triggerAction(QSlider::SliderSingleStepAdd);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toDouble(), 29.0);
    QCOMPARE(zoom.slider()->valueField()->text(), QStringLiteral("29%"));
    QTest::mouseClick(zoom.slider()->plusButton(), Qt::LeftButton);
    QCOMPARE(changed.size(), 2);
    // The button adds its fixed 10 to the current value and does not snap to the handle's grid of
    // 10, 29, 48: the result is 39.
    QCOMPARE(changed.at(1).at(0).toDouble(), 39.0);
}

// Both buttons are pressed from 50, where either could move the value, so the silence comes from
// the disabled state and not from an end of the range.
void TestSharedElements::sliderDisabledIgnoresInput() {
    SliderInput input(QStringLiteral("Transparency"), 0, 100, 50, 5, true);
    QSignalSpy changed(&input, &SliderInput::changed);
    QTest::mouseClick(input.slider()->plusButton(), Qt::LeftButton);
    QTest::mouseClick(input.slider()->minusButton(), Qt::LeftButton);
    QVERIFY(!input.slider()->slider()->isEnabled());
    QCOMPARE(changed.size(), 0);
    QCOMPARE(input.slider()->valueField()->text(), QStringLiteral("50%"));
}

void TestSharedElements::sliderResetsOnNewInputs() {
    SliderInput input(QStringLiteral("Transparency"), 0, 100, 50, 5, false);
    QTest::mouseClick(input.slider()->plusButton(), Qt::LeftButton);
    QCOMPARE(input.currentValue(), 60.0);
    // New inputs from the owner replace what the user has set: the press took 50 to 60, and the
    // value must now be 20 in both the number and the text.
    input.setInputs(0, 100, 20, 5, false);
    QCOMPARE(input.currentValue(), 20.0);
    QCOMPARE(input.slider()->valueField()->text(), QStringLiteral("20%"));
}

// A maxLength of -1 stands for no limit, and those rows expect an empty counter.
void TestSharedElements::textInputRules_data() {
    QTest::addColumn<bool>("digitsOnly");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("obscure");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("counter");
    QTest::newRow("plain") << false << -1 << false << "ab 12"
                           << "ab 12"
                           << "";
    QTest::newRow("digits only") << true << -1 << false << "1a2-b3"
                                 << "123"
                                 << "";
    QTest::newRow("max length") << false << 4 << false << "abcdef"
                                << "abcd"
                                << "4/4";
    // A rejected character does not use up the length: from 9x8765 the x is dropped, 9, 8 and 7
    // fill the three places, and the rest is refused.
    QTest::newRow("digits and max length") << true << 3 << false << "9x8765"
                                           << "987"
                                           << "3/3";
    QTest::newRow("obscured") << false << -1 << true << "secret"
                              << "secret"
                              << "";
}

void TestSharedElements::textInputRules() {
    QFETCH(bool, digitsOnly);
    QFETCH(int, maxLength);
    QFETCH(bool, obscure);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QString, counter);
    TextInput::Options options;
    options.digitsOnly = digitsOnly;
    options.obscure = obscure;
    // Without a limit the option stays unset, so the test covers the default and does not pass -1
    // on to the input.
    if (maxLength >= 0)
        options.maxLength = maxLength;
    TextInput input(QStringLiteral("Label"), QStringLiteral("Hint"), options);
    QSignalSpy changed(&input, &TextInput::textChanged);
    // The text arrives as separate key strokes, so the rules are applied character by character,
    // as in typing, and not to one pasted string.
    QTest::keyClicks(input.lineEdit(), typed);
    QCOMPARE(input.text(), text);
    // last() needs at least one recorded signal. Each row types at least one character that its
    // rules accept, so the spy is not empty here.
    QCOMPARE(changed.last().at(0).toString(), text);
    QCOMPARE(input.lineEdit()->placeholderText(), QStringLiteral("Hint"));
    // An input without a counter is compared as an empty string, which lets one column serve the
    // rows with and without a limit.
    QCOMPARE(input.counter() ? input.counter()->text() : QString(), counter);
    QCOMPARE(input.lineEdit()->echoMode(), obscure ? QLineEdit::Password : QLineEdit::Normal);
    if (obscure) {
        // Each character shows as a bullet.
        QCOMPARE(input.lineEdit()->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter,
                                                      nullptr, input.lineEdit()),
                 0x2022);
    }
}

void TestSharedElements::expansionTileHidesBodyWhenClosed() {
    QWidget window;
    auto* body = new QLabel(QStringLiteral("Body"));
    auto* tile = new ControlledExpansionTile(false, new QLabel(QStringLiteral("Title")), body);
    (new QVBoxLayout(&window))->addWidget(tile);
    window.show();
    // Widgets in a window that is not shown are never visible, so the check on the body proves
    // something only after this wait.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!body->isVisible());

    QSignalSpy tapped(tile, &ControlledExpansionTile::titleTapped);
    QTest::mouseClick(tile->header(), Qt::LeftButton);
    QCOMPARE(tapped.size(), 1);
    // Only the owner opens it.
    QVERIFY(!body->isVisible());
    // The change must take effect within the call: visibility is checked right after it, without
    // returning to the event loop.
    tile->setExpanded(true);
    QVERIFY(body->isVisible());
    tile->setExpanded(false);
    QVERIFY(!body->isVisible());
    QCOMPARE(tile->isExpanded(), false);
}

void TestSharedElements::pageHeaderLock() {
    PageHeader header(QStringLiteral("Recipes"), QStringLiteral("Home / Recipes"));
    // A new header has no lock at all, neither through its accessor nor among its children; the
    // first showLock creates it.
    QVERIFY(!header.lock());
    QVERIFY(!header.findChild<LockIconSwitcher*>());
    QCOMPARE(header.subtitleLabel()->text(), QStringLiteral("Home / Recipes"));

    // An unset state still brings up the lock, drawn closed. Only true shows it open.
    header.showLock(std::nullopt);
    QVERIFY(header.lock());
    QVERIFY(!header.lock()->showsOpenLock());
    header.showLock(true);
    QVERIFY(header.lock()->showsOpenLock());
    QCOMPARE(header.lock()->size(), QSize(28, 16));
    QSignalSpy pressed(&header, &PageHeader::lockPressed);
    QTest::mouseClick(header.lock(), Qt::LeftButton);
    QTest::mouseClick(header.lock(), Qt::LeftButton);
    QCOMPARE(pressed.size(), 2);
    // A second showLock must change the existing lock. Another one created beside it would make
    // this count 2.
    QCOMPARE(header.findChildren<LockIconSwitcher*>().size(), 1);
}

void TestSharedElements::pageFooterFollowsTheWindow() {
    QWidget window;
    auto* first = new QPushButton(QStringLiteral("Cancel"));
    auto* second = new QPushButton(QStringLiteral("Send"));
    auto* footer = new PageFooter({first, second});
    (new QVBoxLayout(&window))->addWidget(footer);
    // The two widths, 1000 here and 500 below, lie on either side of the point where the footer
    // changes its arrangement; the test does not fix that point itself.
    window.resize(1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!footer->isMobileLayout());
    QCOMPARE(footer->property("mobile").toBool(), false);
    // Desktop: both buttons at the right end.
    QTRY_VERIFY(second->geometry().right() > footer->width() - 20);
    // With the second button near the right edge, this shows that the first stands beside it and
    // was not left at the other end.
    QVERIFY(first->geometry().left() > footer->width() / 2);

    window.resize(500, 700);
    // The resize reaches the footer through layout events, so the condition is polled instead of
    // being checked once.
    QTRY_VERIFY(footer->isMobileLayout());
    QCOMPARE(footer->property("mobile").toBool(), true);
    // Mobile: spread over the full width.
    QTRY_VERIFY(first->geometry().left() < 20);
    // The margin of 20 leaves room for the footer's insets, so the test does not depend on their
    // exact size.
    QVERIFY(second->geometry().right() > footer->width() - 20);
}

void TestSharedElements::themedDropDownButtonSuffix() {
    QVariantList presets{180, 190, 200};
    // The second argument is an item and not an index: 190 selects the entry at position 1. The
    // suffix is added to the text that the function returns.
    ThemedDropDownButton button(
        presets, 190, [](const QVariant& item) { return item.toString(); }, std::nullopt,
        QStringLiteral("°C"));
    QCOMPARE(button.comboBox()->itemText(0), QStringLiteral("180°C"));
    QCOMPARE(button.comboBox()->currentText(), QStringLiteral("190°C"));
    QCOMPARE(button.comboBox()->size(), QSize(ThemedDropDownButton::defaultWidth, 32));
    QSignalSpy changed(&button, &ThemedDropDownButton::changed);
    // Setting the index from code does not make a combo box emit activated, so the signal is
    // emitted by hand to stand for the user's choice.
    emit button.comboBox()->activated(2);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 200);

    button.setSuffix(std::nullopt);
    QCOMPARE(button.comboBox()->itemText(1), QStringLiteral("190"));
    // Emitting activated reports 200 but does not move the combo box's index, and relabelling must
    // not move it either, so 190 is still selected.
    QCOMPARE(button.selectedItem().toInt(), 190);
}

void TestSharedElements::dropdownInputValues() {
    const QVariantList items{QStringLiteral("North"), QStringLiteral("South"),
                             QStringLiteral("None")};
    // The first function gives an entry its id, the second its text. North gets 10, South 20 and
    // None no id, so the initial 20 selects South, shown in capitals.
    DropdownInput input(
        items, 20,
        [](const QVariant& item, int position) {
            return item.toString() == QStringLiteral("None")
                       ? std::nullopt
                       : std::optional<qint64>(position * 10 + 10);
        },
        [](const QVariant& item) { return item.toString().toUpper(); });
    QCOMPARE(input.currentText(), QStringLiteral("SOUTH"));
    QSignalSpy changed(&input, &DropdownInput::changed);
    emit input.activated(0);
    emit input.activated(2);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(0).at(0).value<std::optional<qint64>>(), std::optional<qint64>(10));
    // Choosing the entry without an id is still a report, with an empty optional as its value.
    QCOMPARE(changed.at(1).at(0).value<std::optional<qint64>>(), std::optional<qint64>());
    // Setting no value clears the selection; it does not select the None entry, although that
    // entry has no id either. An unknown id such as 99 has the same result.
    input.setSelectedValue(std::nullopt);
    QCOMPARE(input.currentIndex(), -1);
    input.setSelectedValue(99);
    QCOMPARE(input.currentIndex(), -1);

    // Ids of the back-end are 64-bit: one beyond 32 bits keeps every digit.
    constexpr qint64 large = 3000000000;
    // The ids computed for these items are 10 and 20, so 3000000020 matches neither and nothing is
    // selected.
    input.setItems(items, large + 20);
    QCOMPARE(input.currentIndex(), -1);
    DropdownInput ids(
        items, large + 1, [](const QVariant&, int position) { return large + position; },
        [](const QVariant& item) { return item.toString(); });
    // Here the ids follow the position alone, 3000000000 to 3000000002, so the middle one must be
    // found at index 1.
    QCOMPARE(ids.currentIndex(), 1);
    QCOMPARE(ids.selectedValue(), std::optional(large + 1));
    QSignalSpy chosen(&ids, &DropdownInput::changed);
    emit ids.activated(2);
    QCOMPARE(chosen.at(0).at(0).value<std::optional<qint64>>(), std::optional(large + 2));
}

void TestSharedElements::colorDropdownSelectionAndChoice() {
    ColorDropdown dropdown(QStringLiteral("Gray"), false);
    QCOMPARE(dropdown.count(), 15);
    QCOMPARE(dropdown.currentText(), QStringLiteral("Gray"));
    QCOMPARE(dropdown.iconSize(), QSize(32, 16));

    QSignalSpy changed(&dropdown, &ColorDropdown::changed);
    // The dropdown reports Teal, but the test then sets the value itself, as an owner would,
    // before it expects the text to change.
    emit dropdown.activated(10);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("Teal"));
    dropdown.setValue(QStringLiteral("Teal"));
    QCOMPARE(dropdown.currentText(), QStringLiteral("Teal"));

    // A name outside the list leaves nothing selected and the text empty; it does not fall back to
    // the previous colour.
    dropdown.setValue(QStringLiteral("Pink"));
    QCOMPARE(dropdown.currentIndex(), -1);
    QCOMPARE(dropdown.currentText(), QString());

    // In German the rows read in German, and a choice still hands over the English name.
    QLocale::setDefault(QLocale(QLocale::German));
    // The dropdown is built after the locale has changed, so this covers the names set on
    // construction. The change for an existing dropdown is tested in
    // languageChangeKeepsTypedTextAndRelabels.
    ColorDropdown german(QStringLiteral("Gray"), false);
    QCOMPARE(german.currentText(), QStringLiteral("Grau"));
    QSignalSpy germanChanged(&german, &ColorDropdown::changed);
    emit german.activated(8);
    QCOMPARE(germanChanged.at(0).at(0).toString(), QStringLiteral("Navy"));

    ColorDropdown disabled(QStringLiteral("Red"), true);
    QSignalSpy disabledChanged(&disabled, &ColorDropdown::changed);
    // A hand-made signal gets past Qt's own blocking of input to disabled widgets, so the dropdown
    // itself must hold the choice back.
    emit disabled.activated(1);
    QCOMPARE(disabledChanged.size(), 0);
}

void TestSharedElements::languageChangeKeepsTypedTextAndRelabels() {
    QWidget page;
    auto* name = new TextInput(QStringLiteral("Name"), {});
    auto* colour = new ColorInput(QStringLiteral("Colour"), QStringLiteral("Blue"), false);
    auto* layout = new QVBoxLayout(&page);
    layout->addWidget(name);
    layout->addWidget(colour);
    QTest::keyClicks(name->lineEdit(), QStringLiteral("Pizza"));
    // Here the input acts as the dropdown's owner: it takes over the choice itself, so the text
    // changes without a further call from the test.
    emit colour->dropdown()->activated(14);
    QCOMPARE(colour->dropdown()->currentText(), QStringLiteral("Gray"));

    // What the root does on a language switch.
    QLocale::setDefault(QLocale(QLocale::German));
    // Changing the default locale sends no event to widgets, so the test delivers one. sendEvent
    // returns after handling, which lets the checks follow directly.
    QEvent change(QEvent::LanguageChange);
    for (QWidget* widget : page.findChildren<QWidget*>())
        QCoreApplication::sendEvent(widget, &change);

    QCOMPARE(name->text(), QStringLiteral("Pizza"));
    // The choice made before the switch, Gray at index 14, must survive the relabelling; the
    // initial Blue at index 1 would show that the rows had been rebuilt from the old input.
    QCOMPARE(colour->dropdown()->currentIndex(), 14);
    QCOMPARE(colour->dropdown()->currentText(), QStringLiteral("Grau"));
    // A row that is not selected is checked as well, since relabelling only the current text would
    // pass the line before.
    QCOMPARE(colour->dropdown()->itemText(1), QStringLiteral("Blau"));
}

void TestSharedElements::filePathInputPicks() {
    FilePathInput input(QStringLiteral("File"), false, QStringLiteral("/tmp/menu.kmv"));
    QCOMPARE(input.pathField()->text(), QStringLiteral("/tmp/menu.kmv"));
    QVERIFY(input.pathField()->isReadOnly());
    QSignalSpy picked(&input, &FilePathInput::pickRequested);
    // The read-only field works as a second button: a click on it asks for a file just as the
    // folder button does, which makes two reports.
    QTest::mouseClick(input.pathField(), Qt::LeftButton);
    QTest::mouseClick(input.folderButton(), Qt::LeftButton);
    QCOMPARE(picked.size(), 2);

    // No path is given here, and a disabled input must stay silent for both of its click targets.
    FilePathInput disabled(QStringLiteral("File"), true, std::nullopt);
    QSignalSpy disabledPicked(&disabled, &FilePathInput::pickRequested);
    QTest::mouseClick(disabled.pathField(), Qt::LeftButton);
    QTest::mouseClick(disabled.folderButton(), Qt::LeftButton);
    QVERIFY(!disabled.folderButton()->isEnabled());
    QCOMPARE(disabledPicked.size(), 0);
}

void TestSharedElements::styledDropdownButtonReportsEntry() {
    QWidget window;
    int builds = 0;
    // The function fills a menu for each press, and the counter shows when that happens: 1 after
    // the first press, 2 after the second.
    auto* button = new StyledDropdownButton(QStringLiteral("Export"), [&builds](QMenu& menu) {
        ++builds;
        // An entry with data reports the data, csv, and not its label. The next entry has none and
        // reports its text, Plain.
        menu.addAction(QStringLiteral("CSV"))->setData(QStringLiteral("csv"));
        menu.addAction(QStringLiteral("Plain"));
    });
    (new QVBoxLayout(&window))->addWidget(button);
    // Low enough on the screen for the menu to open 108 above the button.
    window.move(40, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(button->toolTip(), QStringLiteral("Export"));

    QSignalSpy selected(button, &StyledDropdownButton::selected);
    QTest::mouseClick(button, Qt::LeftButton);
    // The click must come back while the menu is open. A menu running its own event loop would
    // hold the test here, and the lines that trigger its entries would not be reached.
    QVERIFY(button->menu());
    QCOMPARE(builds, 1);
    // The offset is relative to the button and has to be mapped to the screen, because a menu is a
    // window of its own with a global position.
    QCOMPARE(button->menu()->pos(), button->mapToGlobal(StyledDropdownButton::menuOffset));
    button->menu()->actions().at(0)->trigger();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(builds, 2);
    button->menu()->actions().at(1)->trigger();
    QCOMPARE(selected.size(), 2);
    QCOMPARE(selected.at(0).at(0).toString(), QStringLiteral("csv"));
    QCOMPARE(selected.at(1).at(0).toString(), QStringLiteral("Plain"));
}

void TestSharedElements::styledDropdownButtonGoesWithItsOpenMenu() {
    // The window is held by a pointer so that it can be destroyed in the middle of the test; a
    // local object would live until the end.
    auto window = std::make_unique<QWidget>();
    auto* button = new StyledDropdownButton(
        QStringLiteral("Export"), [](QMenu& menu) { menu.addAction(QStringLiteral("CSV")); });
    (new QVBoxLayout(window.get()))->addWidget(button);
    window->move(40, 300);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Pressed twice: the first menu is already on its way out when the second opens.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    // The QPointer becomes null when the menu is deleted, so the test can ask about it after the
    // window has gone.
    QPointer<QMenu> menu = button->menu();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    // The page goes away with the menu still open: nothing may reach into the button then.
    window.reset();
    // The menu must be deleted together with the window and not at some later time, when its
    // signals could still reach for the button.
    QVERIFY(!menu);
    // Runs the deletions that were put off, such as one pending for the first menu, while the test
    // is still active. A handler that touched the destroyed button would then fail here and not in
    // a later test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestSharedElements::primaryContainerTitle_data() {
    QTest::addColumn<std::optional<QString>>("title");
    QTest::addColumn<bool>("shown");
    QTest::newRow("absent") << std::optional<QString>() << false;
    // A title that is present but empty is treated like an absent one, so no blank line is left
    // above the content.
    QTest::newRow("empty") << std::optional<QString>(QString()) << false;
    QTest::newRow("given") << std::optional<QString>(QStringLiteral("Panel")) << true;
}

void TestSharedElements::primaryContainerTitle() {
    QFETCH(std::optional<QString>, title);
    QFETCH(bool, shown);
    PrimaryContainer container(new QLabel(QStringLiteral("Child")), title);
    // The container is never shown, so isVisible would be false in all rows; isHidden tells
    // whether the label itself was hidden.
    QCOMPARE(!container.titleLabel()->isHidden(), shown);
}

void TestSharedElements::gridLayoutRows() {
    QList<QList<int>> built;
    // Records the items passed for each row, so the test can check how they were grouped without
    // looking at the widgets.
    const std::function<QWidget*(const QList<int>&)> builder = [&built](const QList<int>& run) {
        built.append(run);
        return new QWidget;
    };
    GridLayout grid(3, QList<int>{1, 2, 3, 4, 5, 6, 7}, builder);
    QCOMPARE(grid.rowCount(), 3);
    // Seven items in rows of three leave one for the last row, which is passed on short and not
    // padded.
    QCOMPARE(built, (QList<QList<int>>{{1, 2, 3}, {4, 5, 6}, {7}}));
    GridLayout empty(3, QList<int>{}, builder);
    QCOMPARE(empty.rowCount(), 0);
}

void TestSharedElements::flowLayoutRows_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("preferred");
    // The least width of every part; the largest width of the first part.
    QTest::addColumn<int>("least");
    QTest::addColumn<int>("firstMost");
    QTest::addColumn<bool>("grows");
    // Whether the layout lets the parts that may grow do so.
    QTest::addColumn<bool>("layoutGrows");
    QTest::addColumn<int>("rowAlignment");
    QTest::addColumn<QList<QRect>>("placed");
    // This is Qt's own default for a maximum width, so rows that use it set no limit on the first
    // part.
    constexpr int any = QWIDGETSIZE_MAX;
    constexpr int high = Block::blockHeight;
    constexpr int centre = Qt::AlignHCenter;
    // The spacing of 8 leaves 392 of 400, or 196 for each part, and the second starts at 196 + 8 =
    // 204.
    QTest::newRow("one row shares the room")
        << 400 << QList<int>{100, 100} << 0 << any << true << true << centre
        << QList<QRect>{{0, 0, 196, high}, {204, 0, 196, high}};
    // The first part stops at 150, and what it cannot take goes to the other: 400 - 150 - 8 = 242.
    QTest::newRow("a share stops at the largest width")
        << 400 << QList<int>{100, 100} << 0 << 150 << true << true << centre
        << QList<QRect>{{0, 0, 150, high}, {158, 0, 242, high}};
    // Two parts need 208 of 250 and a third would need 316, so it wraps. The rows are centred
    // separately: (250 - 208) / 2 = 21 and (250 - 100) / 2 = 75.
    QTest::newRow("what does not fit wraps, rows centred")
        << 250 << QList<int>{100, 100, 100} << 0 << any << false << true << centre
        << QList<QRect>{{21, 0, 100, high}, {129, 0, 100, high}, {75, high + 8, 100, high}};
    // The least widths need only 3 * 60 + 16 = 196, so one row is possible; its parts share 250 -
    // 16 = 234 and get 78 each.
    QTest::newRow("parts narrow to their least widths before they wrap")
        << 250 << QList<int>{100, 100, 100} << 60 << any << true << true << centre
        << QList<QRect>{{0, 0, 78, high}, {86, 0, 78, high}, {172, 0, 78, high}};
    QTest::newRow("rows at the left")
        << 250 << QList<int>{100, 100, 100} << 0 << any << false << true << int(Qt::AlignLeft)
        << QList<QRect>{{0, 0, 100, high}, {108, 0, 100, high}, {0, high + 8, 100, high}};
    // The part is cut from 120 to its least width of 100 and runs 10 past the room of 90. It
    // starts at 0, although centring it would give a negative x.
    QTest::newRow("a lone part narrows to its least width")
        << 90 << QList<int>{120} << 100 << any << false << true << centre
        << QList<QRect>{{0, 0, 100, high}};
    // Both parts keep 100, and the unused 400 - 208 = 192 lies to their left because the row is
    // aligned to the right.
    QTest::newRow("parts that may grow keep their widths where the layout says so")
        << 400 << QList<int>{100, 100} << 0 << any << true << false << int(Qt::AlignRight)
        << QList<QRect>{{192, 0, 100, high}, {300, 0, 100, high}};
}

void TestSharedElements::flowLayoutRows() {
    QFETCH(int, width);
    QFETCH(QList<int>, preferred);
    QFETCH(int, least);
    QFETCH(int, firstMost);
    QFETCH(bool, grows);
    QFETCH(bool, layoutGrows);
    QFETCH(int, rowAlignment);
    QFETCH(QList<QRect>, placed);
    QWidget holder;
    auto* flow = new FlowLayout(&holder, Qt::Alignment(rowAlignment));
    flow->setGrowsItems(layoutGrows);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->setSpacing(8);
    QList<Block*> blocks;
    for (const int wanted : preferred) {
        auto* block = new Block(wanted, &holder);
        block->setMinimumWidth(least);
        // Preferred lets a part grow beyond its hint and Fixed does not; the layout's own switch,
        // set above, can still forbid the growth.
        block->setSizePolicy(grows ? QSizePolicy::Preferred : QSizePolicy::Fixed,
                             QSizePolicy::Fixed);
        flow->addWidget(block);
        blocks.append(block);
    }
    blocks.first()->setMaximumWidth(firstMost);
    // At 500 wide this part would upset each expected row if it were counted. It must take neither
    // room nor spacing.
    auto* hidden = new Block(500, &holder);
    flow->addWidget(hidden);
    // The explicit hide matters: the other blocks are not visible either, as holder is never
    // shown, but only this one counts as hidden to a layout.
    hidden->hide();
    // Places the blocks at once, without a window or an event loop.
    flow->setGeometry(QRect(0, 0, width, 200));
    QList<QRect> geometries;
    for (const Block* block : blocks)
        geometries.append(block->geometry());
    QCOMPARE(geometries, placed);
    // QRect::bottom() is the last row of pixels inside, hence the + 1: a second row at 28 ends at
    // 47 and needs 48. This relies on the last part standing in the lowest row.
    QCOMPARE(flow->heightForWidth(width), placed.last().bottom() + 1);
}

void TestSharedElements::flowLayoutColumns_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("parts");
    QTest::addColumn<int>("least");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("fills");
    QTest::addColumn<QList<QRect>>("placed");
    constexpr int high = Block::blockHeight;
    // The parts prefer 50 and 150 but get equal cells of (400 - 8) / 2 = 196.
    QTest::newRow("cells of one width") << QSize(400, 100) << 2 << 0 << 2 << false
                                        << QList<QRect>{{0, 0, 196, high}, {204, 0, 196, high}};
    // Three columns need 3 * 100 + 16 = 316 of 250, so two are used, each (250 - 8) / 2 = 121
    // wide. The third part keeps that width and does not take the whole second row.
    QTest::newRow("fewer columns than the widest part needs")
        << QSize(250, 100) << 3 << 100 << 3 << false
        << QList<QRect>{{0, 0, 121, high}, {129, 0, 121, high}, {0, high + 8, 121, high}};
    QTest::newRow("one row takes the whole height")
        << QSize(400, 100) << 2 << 150 << 2 << true
        << QList<QRect>{{0, 0, 196, 100}, {204, 0, 196, 100}};
    // Two columns would need 308 of 250, so the parts are stacked, and the height is shared after
    // the spacing: (100 - 8) / 2 = 46, with the second at 54.
    QTest::newRow("stacked rows share the height")
        << QSize(250, 100) << 2 << 150 << 2 << true
        << QList<QRect>{{0, 0, 250, 46}, {0, 54, 250, 46}};
}

// The parts ask for different widths; the cells give them one.
void TestSharedElements::flowLayoutColumns() {
    QFETCH(QSize, size);
    QFETCH(int, parts);
    QFETCH(int, least);
    QFETCH(int, columns);
    QFETCH(bool, fills);
    QFETCH(QList<QRect>, placed);
    QWidget holder;
    auto* flow = new FlowLayout(&holder);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->setSpacing(8);
    flow->setUniformColumns(columns);
    flow->setFillsHeight(fills);
    QList<Block*> blocks;
    for (int part = 0; part < parts; ++part) {
        // The preferred widths are 50, 150 and 250, so equal cells can only come from the layout.
        auto* block = new Block(50 + 100 * part, &holder);
        block->setMinimumSize(least, Block::blockHeight);
        flow->addWidget(block);
        blocks.append(block);
    }
    flow->setGeometry(QRect(QPoint(0, 0), size));
    QList<QRect> geometries;
    for (const Block* block : blocks)
        geometries.append(block->geometry());
    QCOMPARE(geometries, placed);
}

// The first part may grow past its preferred 300: at 600 it gets 600 - 200 - 8 = 392.
void TestSharedElements::flowLayoutFirstItemYields_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<QRect>>("placed");
    constexpr int high = Block::blockHeight;
    // A title that prefers 300 and needs 100, then an action of 200.
    QTest::newRow("the first takes what the others leave")
        << 600 << QList<QRect>{{0, 0, 392, high}, {400, 0, 200, high}};
    // The same sum at 400 gives 192, still above the 100 that the title needs, so both stay in one
    // row.
    QTest::newRow("the first narrows while the others keep their widths")
        << 400 << QList<QRect>{{0, 0, 192, high}, {200, 0, 200, high}};
    // Beside the action only 42 would be left, less than 100, so the action wraps. The title then
    // has the full 250, and the action ends at the right edge, at 250 - 200 = 50.
    QTest::newRow("the others wrap rather than narrow")
        << 250 << QList<QRect>{{0, 0, 250, high}, {50, high + 8, 200, high}};
}

void TestSharedElements::flowLayoutFirstItemYields() {
    QFETCH(int, width);
    QFETCH(QList<QRect>, placed);
    QWidget holder;
    auto* flow = new FlowLayout(&holder, Qt::AlignRight);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->setSpacing(8);
    flow->setFirstItemYields(true);
    auto* title = new Block(300, &holder);
    title->setMinimumWidth(100);
    auto* action = new Block(200, &holder);
    // The action must not stretch, while the title keeps the default policy, which lets it both
    // grow and shrink.
    action->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    flow->addWidget(title);
    flow->addWidget(action);
    flow->setGeometry(QRect(0, 0, width, 100));
    QCOMPARE(QList<QRect>({title->geometry(), action->geometry()}), placed);
}

void TestSharedElements::wrappingHeaderBreaksALongWord_data() {
    QTest::addColumn<QString>("title");
    // As drawn in a section as wide as the first line.
    QTest::addColumn<QStringList>("lines");
    // The hyphen is not part of the title. It takes up room as well, so the section is measured
    // with it included.
    QTest::newRow("a hyphen marks the break") << "Seriennummer" << QStringList{"Seriennum-", "mer"};
    // A break after an existing hyphen adds no second one.
    QTest::newRow("the word's own hyphen is the mark")
        << "Installations-datum" << QStringList{"Installations-", "datum"};
    // The text fits exactly, so the limit is inclusive, and the space is not used as a break
    // without need.
    QTest::newRow("a title as wide as the room stays whole")
        << "Punto vendita" << QStringList{"Punto vendita"};
}

void TestSharedElements::wrappingHeaderBreaksALongWord() {
    QFETCH(QString, title);
    QFETCH(QStringList, lines);
    // The room the header leaves left and right of a title.
    constexpr int insets = 8;
    QStandardItemModel model(0, 1);
    model.setHorizontalHeaderLabels({title});
    WrappingHeader header;
    header.setModel(&model);
    // The width is measured in the header's own font, so the expected breaks do not depend on the
    // fonts of the machine. The section exists only once the model is set.
    header.resizeSection(0, header.fontMetrics().horizontalAdvance(lines.first()) + insets);
    QCOMPARE(header.shownTitle(0), lines.join('\n'));
}

void TestSharedElements::lineClampLabelCutsATextOfMegabytes() {
    QString text;
    // size() counts UTF-16 units of two bytes, so the loop stops at just over five million
    // characters, about ten megabytes.
    while (text.size() < qsizetype{5} * 1024 * 1024)
        text += QStringLiteral("ERROR_CODE_FROM_THE_SERVER ");
    LineClampLabel label(3);
    label.resize(400, 100);
    label.setText(text);
    // The clamp concerns only what is drawn; the label still hands back the complete text.
    QCOMPARE(label.text(), text);
    const QStringList lines = label.shownLines();
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.first().startsWith(QStringLiteral("ERROR_CODE_FROM_THE_SERVER")));
    // The last line shown must end in an ellipsis, U+2026, as the sign that text was left out. On
    // failure the line itself is printed.
    QVERIFY2(lines.last().endsWith(QChar(0x2026)), qPrintable(lines.last()));
    // The height follows the three lines allowed and not the length of the text.
    QCOMPARE(label.heightForWidth(400), 3 * label.fontMetrics().lineSpacing());
    label.resize(400, label.heightForWidth(400));
    label.show();
    // Saving the picture makes the label paint, so drawing is tried with the huge text as well as
    // measuring.
    QVERIFY(screenshot::save(&label, QStringLiteral("line_clamp_label_megabytes")));
}

// Supplies a main function with the QApplication that widgets need. The moc file is included after
// it because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestSharedElements)
#include "tst_shared_elements.moc"
