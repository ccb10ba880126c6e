#pragma once

#include "core/shared/oven_settings/oven_settings_enums.h"

#include <QMap>
#include <QWidget>

class NavigationButton;

// The list of groups on narrow windows: the page title, then one row per group (temperature,
// buzzer, language, other) with its title in upper case and a chevron; a tap opens the group.
class OvenSettingsOptionsView : public QWidget {
    Q_OBJECT
public:
    explicit OvenSettingsOptionsView(QWidget* parent = nullptr);

    NavigationButton* button(oven_settings::OvenSettingsTabs tab) const;

signals:
    void groupChosen(oven_settings::OvenSettingsTabs tab);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QMap<oven_settings::OvenSettingsTabs, NavigationButton*> m_buttons;
};
