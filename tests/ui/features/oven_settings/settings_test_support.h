#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

class FakeBackend;
class QComboBox;
class SettingControl;

namespace settings_test {

// As the user does it: opens the list and clicks the entry with the text.
void choose(QComboBox* combo, const QString& text);
// Clicks the radio button or the switch side with the label, or chooses the drop-down entry.
void pick(SettingControl* control, const QString& label);
// The drop-down of a control; nullptr for radio buttons and switches.
QComboBox* comboOf(const SettingControl* control);
QStringList entries(const QComboBox* combo);
// The label of the selected radio button, switch side or drop-down entry; empty for none.
QString shownChoice(const SettingControl* control);
// Changes stored settings of a demo oven in the back-end.
void storeSettings(FakeBackend& backend, qint64 ovenId, const QJsonObject& changes);

} // namespace settings_test
