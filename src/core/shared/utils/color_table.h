#pragma once

#include "core/shared/utils/color_dropdown_item.h"

#include "core/l10n/app_localizations.h"

#include <QColor>
#include <QList>

#include <array>
#include <optional>

// The fifteen title colours of recipes and categories. A title colour is stored as the
// English name ("Blue") whatever the display language.
class ColorTable {
public:
    struct Row {
        QLatin1StringView key;
        QRgb color;
        QString (AppLocalizationsKeys::*label)() const;
    };
    static constexpr std::size_t rowCount = 15;

    static const std::array<Row, rowCount>& rows();
    // The stored form of a key: its first letter in capitals ("navy" gives "Navy").
    static QString storedName(QLatin1StringView key);
    // The first row whose key equals the value in lower case, or -1.
    static int indexOfStoredValue(const QString& value);

    static QList<ColorDropdownItem> buildTranslatedColorOptions(const AppLocalizations& texts);
    // The display colour of a stored value: by key first, else by the label in the current
    // language; white without a match.
    static QColor computeColorOption(const std::optional<QString>& value,
                                     const AppLocalizations& texts);
};
