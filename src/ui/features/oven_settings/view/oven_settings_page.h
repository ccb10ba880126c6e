#pragma once

#include "ui/features/oven_settings/view/oven_settings_actions.h"

#include <QWidget>

class AppScope;
class OvenSettingsView;

// The page of the child route "oven_settings": the current oven's settings, to edit, upload
// and send.
class OvenSettingsPage : public QWidget {
    Q_OBJECT
public:
    // The application hands in the oven link's send handler and the settings file buttons.
    OvenSettingsPage(AppScope& scope, const OvenSettingsActions& actions,
                     QWidget* parent = nullptr);

    OvenSettingsView* view() const { return m_view; }

private:
    OvenSettingsView* m_view;
};
