/*
 * Looks up a stored number among the options of one setting and turns it into text. The lookup and
 * the text are separate steps, so a number without an option still gets a label through the
 * table's raw label function. The language is passed in with each call and no label is cached.
 */
#include "core/shared/oven_settings/oven_setting_table.h"

#include <algorithm>

QString OvenSettingTable::plainNumber(qint64 value, const AppLocalizations&) {
    return QString::number(value);
}

OvenSettingTable::OvenSettingTable(QList<Option> options, RawLabel rawLabel)
    : m_options(std::move(options))
    , m_rawLabel(rawLabel) {}

QList<qint64> OvenSettingTable::values() const {
    QList<qint64> values;
    values.reserve(m_options.size());
    for (const Option& option : m_options)
        values.append(option.value);
    return values;
}

// A linear search in which the first match wins, so a value listed twice would be found at its
// earlier position.
std::optional<qsizetype> OvenSettingTable::indexOf(qint64 value) const {
    const auto found =
        std::find_if(m_options.cbegin(), m_options.cend(),
                     [value](const Option& option) { return option.value == value; });
    if (found == m_options.cend())
        return std::nullopt;
    return found - m_options.cbegin();
}

QString OvenSettingTable::label(qint64 value, const AppLocalizations& texts) const {
    const std::optional<qsizetype> index = indexOf(value);
    return index ? optionLabel(m_options.at(*index), texts) : m_rawLabel(value, texts);
}

QStringList OvenSettingTable::labels(const AppLocalizations& texts) const {
    QStringList labels;
    labels.reserve(m_options.size());
    for (const Option& option : m_options)
        labels.append(optionLabel(option, texts));
    return labels;
}

// An option with neither key nor name, such as a temperature preset, falls through to the raw
// label.
QString OvenSettingTable::optionLabel(const Option& option, const AppLocalizations& texts) const {
    if (option.key)
        return (texts.*option.key)();
    if (!option.name.isEmpty())
        return option.name;
    return m_rawLabel(option.value, texts);
}
