#pragma once

#include "ui/shared/styles/app_theme.h"

#include <QString>

// The one style sheet of the application, generated from a theme: the component themes
// (buttons, dialogs, text fields) and the shapes and colours of the shared elements.
class AppStyleSheet {
public:
    static QString build(const AppTheme& theme);
};
