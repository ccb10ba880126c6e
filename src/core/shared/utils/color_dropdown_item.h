#pragma once

#include <QColor>
#include <QString>

// One row of the colour table as the colour dropdowns show it: the English colour word
// in lower case, its label in the current language and its display colour.
struct ColorDropdownItem {
    QString key;
    QString label;
    QColor color;

    bool operator==(const ColorDropdownItem&) const = default;
};
