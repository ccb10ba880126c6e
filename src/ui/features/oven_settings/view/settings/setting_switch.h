#pragma once

#include "ui/features/oven_settings/view/settings/setting_control.h"

class OvenSettingTable;
class TextSwitch;

// A two-way setting: the left button stands for 0, the right one for 1 and for any other
// stored value. A press reports its side even when it is selected already.
class SettingSwitch : public SettingControl {
    Q_OBJECT
public:
    SettingSwitch(Setting setting, const OvenSettingTable& table, QWidget* parent = nullptr);

    void display(const OvenSettings& settings) override;
    void retranslate(const AppLocalizations& texts) override;

    TextSwitch* textSwitch() const { return m_switch; }

private:
    const OvenSettingTable& m_table;
    TextSwitch* m_switch;
};
