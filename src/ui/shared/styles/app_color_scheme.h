#pragma once

#include <QColor>

// The Material 3 colour roles that the screens read. Roles a theme leaves open carry
// the toolkit's fallback, so readers never have to resolve them themselves.
struct AppColorScheme {
    bool isDark = true;
    QColor primary;
    QColor onPrimary;
    QColor primaryContainer;
    QColor onPrimaryContainer;
    QColor secondary;
    QColor onSecondary;
    QColor error;
    QColor onError;
    QColor background;
    QColor onBackground;
    QColor surface;
    QColor onSurface;
    QColor surfaceVariant;
    QColor onSurfaceVariant;
    QColor outline;

    bool operator==(const AppColorScheme&) const = default;
};
