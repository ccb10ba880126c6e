#pragma once

#include <QColor>

#include <optional>

// The five colours a screen needs beyond the colour scheme.
struct AppColorsExtension {
    QColor neutralColor;
    QColor successColor;
    QColor imageOverlayColor;
    QColor disabledOverlayColor;
    QColor mutedColor;

    static AppColorsExtension dark();

    // Colour by colour, each ARGB component linearly by t; towards no extension the
    // instance stays as it is (animated theme changes ask for this).
    AppColorsExtension lerp(const std::optional<AppColorsExtension>& other, double t) const;

    bool operator==(const AppColorsExtension&) const = default;
};
