#pragma once

#include "ui/shared/styles/app_theme.h"

class QApplication;

// The two themes of the application; the dark one is the one users see.
class AppThemes {
public:
    static AppTheme darkTheme();
    static AppTheme lightTheme();

    // Installs the Fusion style with the theme's palette, font and style sheet, and
    // makes the theme the one ThemeGetter answers with. Call once at start-up.
    static void apply(QApplication& application, const AppTheme& theme = darkTheme());
    // The theme installed by apply(); the dark theme before any was installed.
    static AppTheme installed();
};
