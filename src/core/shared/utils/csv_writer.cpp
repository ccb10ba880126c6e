#include "core/shared/utils/csv_writer.h"

CsvWriter::CsvWriter(QChar separator)
    : m_separator(separator) {}

void CsvWriter::reserve(qsizetype characters) {
    m_text.reserve(characters);
}

void CsvWriter::startField() {
    if (m_lineEnded) {
        m_text.append(QLatin1StringView("\r\n"));
        m_lineEnded = false;
    }
    if (m_lineStarted)
        m_text.append(m_separator);
    m_lineStarted = true;
}

bool CsvWriter::needsQuotes(QStringView field) const {
    for (const QChar character : field) {
        const char16_t code = character.unicode();
        if (code == m_separator.unicode() || code == u'"' || code == u'\r' || code == u'\n')
            return true;
    }
    return false;
}

void CsvWriter::addField(QStringView field) {
    startField();
    if (!needsQuotes(field)) {
        m_text.append(field);
        return;
    }
    m_text.append(u'"');
    for (const QChar character : field) {
        if (character == u'"')
            m_text.append(u'"');
        m_text.append(character);
    }
    m_text.append(u'"');
}

void CsvWriter::addField(QLatin1StringView field) {
    for (const char character : field) {
        if (character == m_separator || character == '"' || character == '\r' ||
            character == '\n') {
            addField(QStringView(QString(field)));
            return;
        }
    }
    startField();
    m_text.append(field);
}

void CsvWriter::addField(qint64 number) {
    startField();
    m_text.append(QString::number(number));
}

void CsvWriter::endLine() {
    m_lineStarted = false;
    m_lineEnded = true;
}
