/*
 * Lets the settings tests operate and read a control without knowing which widget is behind it.
 * The functions that pick and read a choice first ask comboOf() for a drop-down and fall back to
 * radio buttons or the two sides of a switch. Input goes through real mouse clicks, so the
 * widgets' own signals fire as they do for a user. Separately, storeSettings() edits the fake
 * back-end's data, which a cubit sees when it loads afterwards.
 */
#include "settings_test_support.h"

#include "fake_backend.h"
#include "ui/features/oven_settings/view/settings/setting_choice_input.h"
#include "ui/features/oven_settings/view/settings/setting_dropdown.h"
#include "ui/features/oven_settings/view/settings/setting_switch.h"
#include "ui/shared/widgets/atoms/text_switch.h"
#include "ui/shared/widgets/atoms/themed_combo_box.h"

#include <QAbstractItemView>
#include <QJsonArray>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>

namespace {

// As the user does: scrolls the group until the button shows, then clicks it.
void click(QAbstractButton* button) {
    // Walks up through all ancestors, so that with nested scroll areas the inner one scrolls first
    // and then each outer one.
    for (QWidget* widget = button->parentWidget(); widget; widget = widget->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(widget))
            scroll->ensureWidgetVisible(button);
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

namespace settings_test {

void choose(QComboBox* combo, const QString& text) {
    // The search is exact and respects case, so "Level 3" does not find "LEVEL 3". A failed check
    // leaves this function only; the calling test runs on, already marked as failed.
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text + " is no entry of " + entries(combo).join(", ")));
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    QTRY_VERIFY(list->isVisible());
    const QModelIndex entry = list->model()->index(index, 0);
    // Scrolling comes before visualRect(), because the rectangle depends on the scroll position
    // and the click has to land inside the viewport.
    list->scrollTo(entry);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
    // The popup closes after the click has been handled, so on return the choice has been made.
    QTRY_VERIFY(!list->isVisible());
}

void pick(SettingControl* control, const QString& label) {
    // The drop-down is tried first because a SettingChoiceInput may have one instead of radio
    // buttons.
    if (QComboBox* combo = comboOf(control)) {
        choose(combo, label);
        return;
    }
    if (auto* choice = qobject_cast<SettingChoiceInput*>(control)) {
        for (QRadioButton* button : choice->radioButtons()) {
            if (button->text() == label) {
                click(button);
                return;
            }
        }
    }
    if (auto* twoWay = qobject_cast<SettingSwitch*>(control)) {
        for (QPushButton* button :
             {twoWay->textSwitch()->firstButton(), twoWay->textSwitch()->secondButton()}) {
            if (button->text() == label) {
                click(button);
                return;
            }
        }
    }
    QFAIL(qPrintable("No choice " + label));
}

QComboBox* comboOf(const SettingControl* control) {
    // For a choice input shown as radio buttons this is where the nullptr comes from.
    if (auto* choice = qobject_cast<const SettingChoiceInput*>(control))
        return choice->dropdown();
    if (auto* dropdown = qobject_cast<const SettingDropdown*>(control))
        return dropdown->dropdown()->comboBox();
    return nullptr;
}

QStringList entries(const QComboBox* combo) {
    QStringList texts;
    for (int index = 0; index < combo->count(); ++index)
        texts.append(combo->itemText(index));
    return texts;
}

QString shownChoice(const SettingControl* control) {
    if (const QComboBox* combo = comboOf(control))
        return combo->currentText();
    if (auto* choice = qobject_cast<const SettingChoiceInput*>(control)) {
        for (const QRadioButton* button : choice->radioButtons()) {
            if (button->isChecked())
                return button->text();
        }
        return QString();
    }
    // By elimination the control has to be a SettingSwitch here; the cast is not checked. Value 0
    // is the first side, any other value the second.
    const TextSwitch* twoWay = qobject_cast<const SettingSwitch*>(control)->textSwitch();
    return twoWay->value() == 0 ? twoWay->firstButton()->text() : twoWay->secondButton()->text();
}

void storeSettings(FakeBackend& backend, qint64 ovenId, const QJsonObject& changes) {
    QJsonArray ovens = backend.collection(QStringLiteral("Ovens"));
    for (qsizetype index = 0; index < ovens.size(); ++index) {
        QJsonObject oven = ovens.at(index).toObject();
        if (oven.value("id").toInteger() != ovenId)
            continue;
        // JSON values are copies, so the changed settings go back into the oven, the oven into the
        // array and the array into the back-end. Settings not named in changes keep their values;
        // an unknown id changes nothing.
        QJsonObject settings = oven.value("ovenSettings").toObject();
        for (auto it = changes.begin(); it != changes.end(); ++it)
            settings.insert(it.key(), it.value());
        oven.insert(QStringLiteral("ovenSettings"), settings);
        ovens.replace(index, oven);
    }
    backend.setCollection(QStringLiteral("Ovens"), ovens);
}

} // namespace settings_test
