#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <concepts>
#include <optional>

template <typename T>
concept DescribableRecord = requires(const T& record) {
    { record.toString() } -> std::convertible_to<QString>;
};

// Builds a record's diagnostic text form: "Name(field: value, other: value)", absent values
// as null, nested records by their own text form and lists as "[a, b]".
class RecordText {
public:
    explicit RecordText(const char* recordName);

    template <typename T>
    RecordText& field(const char* name, const T& value) {
        m_fields.append(QLatin1StringView(name) + QStringLiteral(": ") + describe(value));
        return *this;
    }

    // A secret shows only whether it is set.
    RecordText& secret(const char* name, const std::optional<QString>& value);

    QString toString() const;

private:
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
