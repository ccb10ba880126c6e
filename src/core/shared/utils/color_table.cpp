/*
 * Keeps the title colours in one table and translates between their stored names, their labels in
 * the display language and their display colours. Stored names are matched through the lower-case
 * key. The dropdown rows are made afresh from the texts passed in, so they follow the language.
 */
#include "core/shared/utils/color_table.h"

#include "core/foundation/utils/material_palette.h"

namespace {

using Keys = AppLocalizationsKeys;
using namespace Qt::Literals::StringLiterals;

// Keys must be in lower case, as values are lowered before they are compared. The row count must
// equal rowCount: a missing row would still compile and leave an empty key with a null label
// pointer, which the label calls would then follow.
const std::array<ColorTable::Row, ColorTable::rowCount> table{{
    {"black"_L1, material_palette::black, &Keys::colorBlack},
    {"blue"_L1, material_palette::blue500, &Keys::colorBlue},
    {"lime"_L1, material_palette::lime500, &Keys::colorLime},
    {"cyan"_L1, material_palette::cyan500, &Keys::colorCyan},
    {"red"_L1, material_palette::red500, &Keys::colorRed},
    {"fuchsia"_L1, material_palette::purpleAccentA200, &Keys::colorFuchsia},
    {"yellow"_L1, material_palette::yellow500, &Keys::colorYellow},
    {"white"_L1, material_palette::white, &Keys::colorWhite},
    {"navy"_L1, material_palette::indigo500, &Keys::colorNavy},
    {"green"_L1, material_palette::green500, &Keys::colorGreen},
    {"teal"_L1, material_palette::teal500, &Keys::colorTeal},
    {"maroon"_L1, material_palette::brown500, &Keys::colorMaroon},
    {"purple"_L1, material_palette::purple500, &Keys::colorPurple},
    {"olive"_L1, material_palette::lightGreen500, &Keys::colorOlive},
    {"gray"_L1, material_palette::grey500, &Keys::colorGray},
}};

} // namespace

const std::array<ColorTable::Row, ColorTable::rowCount>& ColorTable::rows() {
    return table;
}

// The result finds its way back through indexOfStoredValue: "navy" becomes "Navy", which is
// lowered again and found at index 8. The empty check keeps name[0] within range.
QString ColorTable::storedName(QLatin1StringView key) {
    QString name(key);
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

int ColorTable::indexOfStoredValue(const QString& value) {
    const QString key = value.toLower();
    for (std::size_t index = 0; index < table.size(); ++index) {
        if (table[index].key == key)
            return static_cast<int>(index);
    }
    return -1;
}

QList<ColorDropdownItem> ColorTable::buildTranslatedColorOptions(const AppLocalizations& texts) {
    QList<ColorDropdownItem> options;
    options.reserve(rowCount);
    for (const Row& row : table)
        options.append({QString(row.key), (texts.*row.label)(), QColor::fromRgba(row.color)});
    return options;
}

QColor ColorTable::computeColorOption(const std::optional<QString>& value,
                                      const AppLocalizations& texts) {
    if (!value)
        return QColor::fromRgba(material_palette::white);
    const int byKey = indexOfStoredValue(*value);
    // Index 0 is a real row (black), so only a negative result means no match.
    if (byKey >= 0)
        return QColor::fromRgba(table[std::size_t(byKey)].color);
    // Unlike the key match, this one is case-sensitive and knows only the language of texts; a
    // label saved in another language ends up white unless it is also a key or a current label.
    for (const Row& row : table) {
        if ((texts.*row.label)() == *value)
            return QColor::fromRgba(row.color);
    }
    return QColor::fromRgba(material_palette::white);
}
