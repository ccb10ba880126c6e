/*
 * Ties the two sides of a TextSwitch to the first two entries of the setting's table, for values
 * and labels alike. A press looks its value up by side, while display() only compares the stored
 * value with 0, so the two directions agree when the table starts with 0.
 */
#include "ui/features/oven_settings/view/settings/setting_switch.h"

#include "core/shared/oven_settings/oven_setting_table.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/widgets/atoms/text_switch.h"

#include <QHBoxLayout>

SettingSwitch::SettingSwitch(Setting setting, const OvenSettingTable& table, QWidget* parent)
    : SettingControl(setting, parent)
    , m_table(table)
    , m_switch(new TextSwitch(QString(), QString(), 0, this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_switch);
    // A side without a table entry would give 0 from value(), which report() still checks against
    // the table.
    connect(m_switch, &TextSwitch::changed, this,
            [this](int side) { report(m_table, m_table.values().value(side)); });
    retranslate(LocalizationsGetter::of(this));
}

void SettingSwitch::display(const OvenSettings& settings) {
    m_switch->setValue(settings.*setting() == 0 ? 0 : 1);
}

void SettingSwitch::retranslate(const AppLocalizations& texts) {
    const QStringList labels = m_table.labels(texts);
    m_switch->setTexts(labels.value(0), labels.value(1));
}
