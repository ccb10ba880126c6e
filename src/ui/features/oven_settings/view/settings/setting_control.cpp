/*
 * Stores which OvenSettings member a control edits, and holds the table rules for drop-down
 * entries and reported picks.
 */
#include "ui/features/oven_settings/view/settings/setting_control.h"

#include "core/shared/oven_settings/oven_setting_table.h"

SettingControl::SettingControl(Setting setting, QWidget* parent)
    : QWidget(parent)
    , m_setting(setting) {}

QVariantList SettingControl::dropdownItems(const OvenSettingTable& table, qint64 stored) {
    QVariantList items;
    for (const qint64 value : table.values())
        items.append(QVariant::fromValue(value));
    // With table values 1, 2, 3 and a stored 9 the entries are 1, 2, 3, 9.
    if (!table.contains(stored))
        items.append(QVariant::fromValue(stored));
    return items;
}

void SettingControl::report(const OvenSettingTable& table, qint64 value) {
    if (table.contains(value))
        emit changed(value);
}
