#pragma once

#include "ui/features/oven_settings/view/oven_settings_actions.h"

#include <QWidget>

class LayoutSwitcher;
class OvenCubit;
class OvenSettingsCubit;
class OvenSettingsDesktopLayout;
class OvenSettingsMobileLayout;

// The settings of the current oven in the desktop or the mobile layout, by the window's
// size. Opening the view loads the current oven's settings, and choosing another oven loads
// that oven's; without a current oven it shows what the settings holder has.
class OvenSettingsView : public QWidget {
    Q_OBJECT
public:
    OvenSettingsView(OvenCubit& ovenCubit, OvenSettingsCubit& settingsCubit,
                     const OvenSettingsActions& actions, QWidget* parent = nullptr);

    bool isMobileLayout() const;
    OvenSettingsDesktopLayout* desktop() const { return m_desktop; }
    OvenSettingsMobileLayout* mobile() const { return m_mobile; }

private:
    OvenSettingsDesktopLayout* m_desktop;
    OvenSettingsMobileLayout* m_mobile;
    LayoutSwitcher* m_layouts;
};
