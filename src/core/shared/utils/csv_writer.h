#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// A CSV text built field by field: fields separated by the separator, lines by CR LF with
// none after the last line. A field is quoted only when it holds the separator, a double
// quote, CR or LF, and each double quote inside is then doubled. UTF-8 without byte-order
// mark.
class CsvWriter {
public:
    explicit CsvWriter(QChar separator = QLatin1Char(';'));

    // Room for about this many characters, so that long exports do not grow step by step.
    void reserve(qsizetype characters);
    void addField(QStringView field);
    void addField(QLatin1StringView field);
    void addField(qint64 number);
    // The next field starts a new line.
    void endLine();

    QByteArray toUtf8() const { return m_text.toUtf8(); }

private:
    void startField();
    bool needsQuotes(QStringView field) const;

    QChar m_separator;
    QString m_text;
    bool m_lineStarted = false;
    bool m_lineEnded = false;
};
