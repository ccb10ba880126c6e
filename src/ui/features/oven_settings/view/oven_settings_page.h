#pragma once

#include <QWidget>

class AppRouter;
class AppScope;
class OvenSettingsView;

// The page of the child route "oven_settings": the current oven's settings, to edit, upload
// and send.
class OvenSettingsPage : public QWidget {
    Q_OBJECT
public:
    OvenSettingsPage(AppScope& scope, AppRouter& router, QWidget* parent = nullptr);

    OvenSettingsView* view() const { return m_view; }

private:
    OvenSettingsView* m_view;
};
