#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// One tile of the oven preview, as a menu source describes it.
struct OvenPreviewEntry {
    // Names the entry among its source's entries; the children of a category name it as
    // their parent key.
    QString key;
    QString name;
    // A category: tapping it lists its children in the next level. Recipes do not open.
    bool isCategory = false;
    std::optional<QByteArray> picture; // decoded title picture
    double opacity = 1.0;              // of the picture: the record's transparency / 100
    // The colour value (of the colour table) the name is drawn in; none: the theme's text
    // colour.
    std::optional<QString> nameColor;

    bool operator==(const OvenPreviewEntry&) const = default;
};
