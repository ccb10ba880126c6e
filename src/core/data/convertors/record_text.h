#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <concepts>
#include <optional>
#include <tuple>

template <typename T>
concept DescribableRecord = requires(const T& record) {
    { record.toString() } -> std::convertible_to<QString>;
};

// A record's diagnostic text form: "Name(field: value, other: value)" over its field list
// (see record_field.h), absent values as null, nested records by their own text form and
// lists as "[a, b]".
class RecordText {
public:
    template <typename Record>
    static QString fromFields(const Record& record) {
        RecordText text(Record::recordName);
        std::apply([&](const auto&... field) { (text.addField(record, field), ...); },
                   Record::fields);
        return text.toString();
    }

private:
    explicit RecordText(const char* recordName);

    template <typename Record, typename Field>
    void addField(const Record& record, const Field& field) {
        const auto& value = field.of(record);
        QString shown;
        // A secret shows only whether it is set.
        if constexpr (Field::secret)
            shown = isSet(value) ? QStringLiteral("***") : describe(value);
        else
            shown = describe(value);
        m_fields.append(QLatin1StringView(field.name) + QStringLiteral(": ") + shown);
    }

    QString toString() const;

    static bool isSet(const QString& value) { return !value.isEmpty(); }
    static bool isSet(const std::optional<QString>& value) { return value.has_value(); }

    // Only a flag itself; other integers stay numbers.
    template <std::same_as<bool> Flag>
    static QString describe(Flag value) {
        return value ? QStringLiteral("true") : QStringLiteral("false");
    }
    static QString describe(qint64 value) { return QString::number(value); }
    static QString describe(const QString& value) { return value; }
    static QString describe(const QDateTime& value) { return value.toString(Qt::ISODateWithMs); }

    template <DescribableRecord Record>
    static QString describe(const Record& record) {
        return record.toString();
    }

    template <typename T>
    static QString describe(const std::optional<T>& value) {
        return value ? describe(*value) : QStringLiteral("null");
    }

    template <typename T>
    static QString describe(const QList<T>& list) {
        QStringList parts;
        for (const T& element : list)
            parts.append(describe(element));
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }

    QString m_name;
    QStringList m_fields;
};
