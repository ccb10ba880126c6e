#pragma once

#include "core/l10n/app_localizations.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The values offered for one oven setting, in the order the views list them, with their
// labels. A stored value outside the table is legal (it came from the back-end or a file and is
// kept until the user picks another): the table says it is not one of its values and gives it a
// raw label, so that a view can show it without rewriting it.
class OvenSettingTable {
public:
    using KeyText = QString (AppLocalizationsKeys::*)() const;
    // The label of a value by its number alone, in the language of texts.
    using RawLabel = QString (*)(qint64 value, const AppLocalizations& texts);

    // One offered value. Its label is the catalogue text of key, else the fixed name, else
    // the raw label.
    struct Option {
        qint64 value = 0;
        KeyText key = nullptr;
        QString name;
    };

    // The number itself.
    static QString plainNumber(qint64 value, const AppLocalizations& texts);

    explicit OvenSettingTable(QList<Option> options, RawLabel rawLabel = &plainNumber);

    qsizetype size() const { return m_options.size(); }
    QList<qint64> values() const;
    // The position of value in the table; none when the table does not offer it.
    std::optional<qsizetype> indexOf(qint64 value) const;
    bool contains(qint64 value) const { return indexOf(value).has_value(); }

    // The label of an offered value, or the raw label of any other.
    QString label(qint64 value, const AppLocalizations& texts) const;
    // The labels of the offered values, in table order.
    QStringList labels(const AppLocalizations& texts) const;

private:
    QString optionLabel(const Option& option, const AppLocalizations& texts) const;

    QList<Option> m_options;
    RawLabel m_rawLabel;
};
