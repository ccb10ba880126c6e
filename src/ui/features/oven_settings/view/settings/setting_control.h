#pragma once

#include "core/data/models/oven_settings/oven_settings.h"
#include "core/l10n/app_localizations.h"

#include <QVariantList>
#include <QWidget>

class OvenSettingTable;

// The control of one oven setting: shows the stored value of its setting and reports the value
// the user picks. A stored value outside the setting's table is shown as it is and never
// reported back, so that only a pick of the user rewrites it.
class SettingControl : public QWidget {
    Q_OBJECT
public:
    using Setting = qint64 OvenSettings::*;

    Setting setting() const { return m_setting; }

    virtual void display(const OvenSettings& settings) = 0;
    virtual void retranslate(const AppLocalizations& texts) = 0;

signals:
    // Only values of the setting's table.
    void changed(qint64 value);

protected:
    SettingControl(Setting setting, QWidget* parent);

    // The entries of a drop-down over the table: its values in order, then the stored value
    // when the table does not offer it.
    static QVariantList dropdownItems(const OvenSettingTable& table, qint64 stored);
    // Emits changed() for a value of the table; anything else is not a choice.
    void report(const OvenSettingTable& table, qint64 value);

private:
    Setting m_setting;
};
