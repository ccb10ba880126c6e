#pragma once

#include "ui/features/oven_settings/view/settings/setting_control.h"
#include "ui/features/oven_settings/view/settings/settings_form.h"
#include "ui/shared/widgets/molecules/primary_container.h"

#include <QList>

class FormControl;
class OvenSettingsCubit;

// One group of the oven settings page: a panel with a row per setting, a bold label above the
// setting's control. Every state of the settings holder shows in the controls, and each pick
// goes to the holder's update of that one setting. The group is built only while settings are
// loaded; every control is active then.
class OvenSettingsGroup : public PrimaryContainer {
    Q_OBJECT
public:
    SettingsForm form() const { return m_form; }
    QList<SettingControl*> controls() const;
    // nullptr when the group has no row for the setting.
    SettingControl* control(SettingControl::Setting setting) const;
    QList<FormControl*> rows() const { return m_rowWidgets; }

protected:
    using KeyText = QString (AppLocalizationsKeys::*)() const;
    using Update = void (OvenSettingsCubit::*)(qint64);

    struct Row {
        KeyText label;
        SettingControl* control;
        Update update;
    };

    enum class Arrangement {
        // One row under the other, scrolling when they do not fit the group's height.
        scrollingColumn,
        // Side by side on wide windows, one above the other on narrow ones.
        pair,
    };

    // Without a title key the panel has no title.
    OvenSettingsGroup(OvenSettingsCubit& cubit, SettingsForm form, KeyText title, QWidget* parent);

    void setRows(const QList<Row>& rows, Arrangement arrangement);

    void changeEvent(QEvent* event) override;

private:
    QWidget* arrange(const QList<FormControl*>& rows, Arrangement arrangement);
    void render();
    void retranslate();

    OvenSettingsCubit& m_cubit;
    SettingsForm m_form;
    KeyText m_title;
    QList<Row> m_rows;
    QList<FormControl*> m_rowWidgets;
};
