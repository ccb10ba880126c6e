#pragma once

#include <QFont>

// One role of the type scale: size in logical pixels, weight and letter spacing.
struct AppTextStyle {
    int pixelSize = 14;
    QFont::Weight weight = QFont::Normal;
    qreal letterSpacing = 0;

    // The base font (family of the theme) in this role's size, weight and spacing.
    QFont font(const QFont& base) const;
    AppTextStyle bold() const;

    bool operator==(const AppTextStyle&) const = default;
};
