#pragma once

#include "ui/shared/styles/app_color_scheme.h"
#include "ui/shared/styles/app_colors_extension.h"
#include "ui/shared/styles/app_text_theme.h"

#include <QMetaType>
#include <QString>

#include <optional>

// A visual theme: what the palette and the generated style sheet are made from, and what
// ThemeGetter hands to the screens.
struct AppTheme {
    // Empty: the platform's font.
    QString fontFamily;
    AppColorScheme colorScheme;
    AppTextTheme textTheme;
    // Outlined and filled buttons, dialogs and text fields in the theme's own shapes.
    bool hasComponentThemes = false;
    std::optional<AppColorsExtension> appColors;

    bool operator==(const AppTheme&) const = default;
};

Q_DECLARE_METATYPE(AppTheme)
