#pragma once

#include <QMargins>
#include <QSize>

#include <optional>

class QAbstractButton;

// What a button-style factory lays over the theme's button look: size limits, padding
// and whether the content is centred.
struct ButtonStyle {
    std::optional<QSize> minimumSize;
    std::optional<QSize> maximumSize;
    int horizontalPadding = 0;
    int verticalPadding = 0;
    bool centred = false;

    // Size limits and padding on a plain button; the theme's colours and border stay.
    void applyTo(QAbstractButton* button) const;
    QMargins padding() const;

    bool operator==(const ButtonStyle&) const = default;
};
