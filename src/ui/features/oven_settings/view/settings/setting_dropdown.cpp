/*
 * Shows one setting in a drop-down whose table may change with the settings. display() asks
 * m_tableOf for the current table, caches it with its entries and refills the button only when
 * either differs. A pick goes through report() against the cached table, and labelOf() reads the
 * same table, so labels and checks agree.
 */
#include "ui/features/oven_settings/view/settings/setting_dropdown.h"

#include "core/shared/oven_settings/oven_setting_table.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"

#include <QVBoxLayout>

SettingDropdown::SettingDropdown(Setting setting, TableOf tableOf,
                                 ThemedDropDownButton::Sizing sizing, QWidget* parent)
    : SettingControl(setting, parent)
    , m_tableOf(std::move(tableOf))
    , m_dropdown(new ThemedDropDownButton(
          {}, {}, [this](const QVariant& item) { return labelOf(item); }, std::nullopt,
          std::nullopt, this)) {
    m_dropdown->setSizing(sizing);
    setSizePolicy(m_dropdown->sizePolicy());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_dropdown);
    connect(m_dropdown, &ThemedDropDownButton::changed, this, [this](const QVariant& item) {
        // Until the first display() there is no table, and nothing is reported.
        if (m_table)
            report(*m_table, item.toLongLong());
    });
}

void SettingDropdown::display(const OvenSettings& settings) {
    const qint64 stored = settings.*setting();
    // Only the address is kept, so m_tableOf must return a table that outlives this control, not a
    // temporary.
    const OvenSettingTable* table = &m_tableOf(settings);
    const QVariantList items = dropdownItems(*table, stored);
    const QVariant selected = QVariant::fromValue(stored);
    // Refilled only when the entries change, so that an open list stays put.
    if (table != m_table || items != m_items) {
        // Set before setItems(), because labelOf() takes the labels from m_table.
        m_table = table;
        m_items = items;
        m_dropdown->setItems(items, selected);
    } else {
        m_dropdown->setSelectedItem(selected);
    }
}

void SettingDropdown::retranslate(const AppLocalizations&) {
    // Entries and selection stay the same; only the labels need to be made again.
    m_dropdown->setItems(m_items, m_dropdown->selectedItem());
}

QString SettingDropdown::labelOf(const QVariant& item) const {
    return m_table ? m_table->label(item.toLongLong(), LocalizationsGetter::of(this)) : QString();
}
