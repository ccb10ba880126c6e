#pragma once

#include "ui/features/oven_settings/view/settings/setting_control.h"
#include "ui/features/oven_settings/view/settings/settings_form.h"

#include <QList>

class OvenSettingTable;
class QButtonGroup;
class QRadioButton;
class ThemedComboBox;

// A choice among the values of a setting's table. On wide windows a row of radio buttons of
// the given width (narrower when the row is short of room), labelled in upper case, none
// selected for a value outside the table; on narrow windows a compact drop-down with the
// labels as written, which lists such a value under its raw label.
class SettingChoiceInput : public SettingControl {
    Q_OBJECT
public:
    SettingChoiceInput(Setting setting, const OvenSettingTable& table, SettingsForm form,
                       int buttonWidth, QWidget* parent = nullptr);

    void display(const OvenSettings& settings) override;
    void retranslate(const AppLocalizations& texts) override;

    // Empty in the narrow form.
    QList<QRadioButton*> radioButtons() const;
    // nullptr in the wide form.
    ThemedComboBox* dropdown() const { return m_dropdown; }

private:
    void buildRadioButtons(int buttonWidth);
    void buildDropdown();
    void displayRadioButtons();
    void displayDropdown();

    const OvenSettingTable& m_table;
    QButtonGroup* m_buttons = nullptr;
    ThemedComboBox* m_dropdown = nullptr;
    qint64 m_stored = 0;
};
