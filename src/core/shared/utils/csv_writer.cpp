#include "core/shared/utils/csv_writer.h"

#include <QIODevice>
#include <QString>

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace {
constexpr qsizetype initialBuffer = 64 * 1024;
} // namespace

CsvWriter::CsvWriter(char separator)
    : m_separator(separator) {}

void CsvWriter::grow(qsizetype count) {
    const qsizetype used = pendingBytes();
    m_buffer.resize(std::max({m_buffer.size() * 2, used + count, initialBuffer}));
    m_begin = m_buffer.data();
    m_cursor = m_begin + used;
    m_end = m_begin + m_buffer.size();
}

bool CsvWriter::writeTo(QIODevice& device) {
    const qsizetype pending = pendingBytes();
    m_cursor = m_begin;
    return pending == 0 || device.write(m_begin, pending) == pending;
}

QByteArray CsvWriter::takeText() {
    m_buffer.truncate(pendingBytes());
    m_begin = m_cursor = m_end = nullptr;
    return std::exchange(m_buffer, QByteArray());
}

// Without an early way out, so that the compiler checks many characters at a time: fields
// are short and almost never quoted.
bool CsvWriter::needsQuotes(QByteArrayView field) const {
    bool special = false;
    for (const char character : field)
        special |=
            character == m_separator || character == '"' || character == '\r' || character == '\n';
    return special;
}

// The characters that call for quotes are ASCII, so the UTF-8 bytes can be checked as they
// are.
void CsvWriter::addUtf8Field(QByteArrayView field) {
    startField();
    if (!needsQuotes(field)) {
        append(field);
        return;
    }
    append('"');
    for (const char character : field) {
        if (character == '"')
            append('"');
        append(character);
    }
    append('"');
}

// Most fields are plain ASCII: those are narrowed straight into the buffer, without a
// converted copy. Both loops run without an early way out, many characters at a time.
void CsvWriter::addField(QStringView field) {
    const auto* codes = reinterpret_cast<const char16_t*>(field.utf16());
    const qsizetype size = field.size();
    const auto separator = char16_t(m_separator);
    bool plain = true;
    for (qsizetype index = 0; index < size; ++index) {
        const char16_t code = codes[index];
        plain &= code < 0x80 && code != separator && code != u'"' && code != u'\r' && code != u'\n';
    }
    if (!plain) {
        addUtf8Field(field.toUtf8());
        return;
    }
    startField();
    char* out = room(size);
    for (qsizetype index = 0; index < size; ++index)
        out[index] = char(codes[index]);
}

void CsvWriter::addField(QLatin1StringView field) {
    const bool ascii = std::none_of(field.begin(), field.end(), [](char character) {
        return static_cast<unsigned char>(character) >= 0x80;
    });
    if (ascii)
        addUtf8Field(QByteArrayView(field.data(), field.size()));
    else
        addUtf8Field(QString(field).toUtf8());
}

// Digits and a minus sign need no quotes unless one of them is the separator.
void CsvWriter::addField(qint64 number) {
    std::array<char, 24> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    const QByteArrayView text(digits.data(), written.ptr - digits.data());
    if (m_separator == '-' || (m_separator >= '0' && m_separator <= '9')) {
        addUtf8Field(text);
        return;
    }
    startField();
    append(text);
}
