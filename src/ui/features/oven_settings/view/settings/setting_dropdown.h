#pragma once

#include "ui/features/oven_settings/view/settings/setting_control.h"
#include "ui/shared/widgets/atoms/themed_drop_down_button.h"

#include <functional>

class OvenSettingTable;

// A setting chosen from a themed drop-down over its table, in the table's order, each entry
// under its label: the temperatures as "250°C", the languages by name. A stored value outside
// the table is listed last under its raw label ("123°C", "Language 99").
class SettingDropdown : public SettingControl {
    Q_OBJECT
public:
    // The table of the setting for the settings shown: the temperatures follow the unit.
    using TableOf = std::function<const OvenSettingTable&(const OvenSettings& settings)>;

    SettingDropdown(Setting setting, TableOf tableOf, ThemedDropDownButton::Sizing sizing,
                    QWidget* parent = nullptr);

    void display(const OvenSettings& settings) override;
    void retranslate(const AppLocalizations& texts) override;

    ThemedDropDownButton* dropdown() const { return m_dropdown; }

private:
    QString labelOf(const QVariant& item) const;

    TableOf m_tableOf;
    const OvenSettingTable* m_table = nullptr;
    ThemedDropDownButton* m_dropdown;
    QVariantList m_items;
};
