#include "core/foundation/utils/csv_writer.h"

#include "core/foundation/utils/ascii_narrowing.h"

#include <QIODevice>
#include <QString>

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace {
constexpr qsizetype initialBuffer = qsizetype(64) * 1024;
// The most characters of a qint64 in decimal, with its sign.
constexpr qsizetype numberDigits = 20;

// The field in double quotes, each double quote inside doubled; out has room for twice the
// field and the two quotes. The characters that call for quotes are ASCII, so UTF-8 bytes and
// ASCII code units are copied alike.
template <typename Code>
char* putQuoted(const Code* codes, qsizetype size, char* out) {
    *out++ = '"';
    for (qsizetype index = 0; index < size; ++index) {
        if (codes[index] == Code('"'))
            *out++ = '"';
        *out++ = char(codes[index]);
    }
    *out++ = '"';
    return out;
}

// Eight bytes at a time: a byte of the word equals one of the four characters exactly when
// the word xor that character in every byte has a zero byte. A compiler turns comparisons
// with small constants into bit tests, which it cannot do many at a time.
bool wordHoldsSpecial(quint64 word, quint64 separators) {
    constexpr quint64 ones = 0x0101010101010101;
    constexpr quint64 highBits = 0x8080808080808080;
    const auto zeroByte = [](quint64 bytes) { return (bytes - ones) & ~bytes & highBits; };
    return (zeroByte(word ^ separators) | zeroByte(word ^ (ones * '"')) |
            zeroByte(word ^ (ones * '\r')) | zeroByte(word ^ (ones * '\n'))) != 0;
}

// Most fields are shorter than a few words, and a loop over their last bytes one by one cost
// more than the words before them: the last word overlaps the one before it instead, and a
// field shorter than a word fills the rest of it with its own first byte, which is special
// only when the field is.
bool holdsSpecial(QByteArrayView bytes, char separator) {
    constexpr qsizetype wordSize = 8;
    const quint64 separators = 0x0101010101010101 * static_cast<unsigned char>(separator);
    const char* data = bytes.data();
    const qsizetype size = bytes.size();
    quint64 word = 0;
    if (size < wordSize) {
        if (size == 0)
            return false;
        word = 0x0101010101010101 * static_cast<unsigned char>(data[0]);
        std::memcpy(&word, data, size_t(size));
        return wordHoldsSpecial(word, separators);
    }
    bool special = false;
    for (qsizetype index = 0; index + wordSize < size; index += wordSize) {
        std::memcpy(&word, data + index, wordSize);
        special |= wordHoldsSpecial(word, separators);
    }
    std::memcpy(&word, data + size - wordSize, wordSize);
    return special || wordHoldsSpecial(word, separators);
}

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

// Fields are short and almost never quoted.
void CsvWriter::putUtf8(QByteArrayView field) {
    const bool special = holdsSpecial(field, m_separator);
    if (!special) {
        if (!field.isEmpty())
            std::memcpy(room(field.size()), field.data(), size_t(field.size()));
        return;
    }
    char* out = room(2 * field.size() + 2);
    m_cursor = putQuoted(field.data(), field.size(), out);
}

// Most fields are plain ASCII: they are narrowed straight into the buffer and checked there.
// Only a field beyond ASCII is converted apart.
void CsvWriter::addField(QStringView field) {
    startField();
    const auto* codes = reinterpret_cast<const char16_t*>(field.utf16());
    const qsizetype size = field.size();
    char* out = room(size);
    const bool ascii = ascii_narrowing::narrow(codes, size, out);
    if (ascii && !holdsSpecial(QByteArrayView(out, size), m_separator))
        return;
    m_cursor = out;
    if (!ascii) {
        putUtf8(field.toUtf8());
        return;
    }
    // Without a double quote inside, the narrowed field only moves over for its quotes.
    if (!std::memchr(out, '"', size_t(size))) {
        out = room(size + 2);
        std::memmove(out + 1, out, size_t(size));
        out[0] = '"';
        out[size + 1] = '"';
        return;
    }
    out = room(2 * size + 2);
    m_cursor = putQuoted(codes, size, out);
}

void CsvWriter::addField(QLatin1StringView field) {
    startField();
    const bool ascii = std::none_of(field.begin(), field.end(), [](char character) {
        return static_cast<unsigned char>(character) >= 0x80;
    });
    if (ascii)
        putUtf8(QByteArrayView(field.data(), field.size()));
    else
        putUtf8(QString(field).toUtf8());
}

// Digits and a minus sign need no quotes unless one of them is the separator.
void CsvWriter::addField(qint64 number) {
    startField();
    if (m_separator == '-' || (m_separator >= '0' && m_separator <= '9')) {
        std::array<char, numberDigits> digits{};
        const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number);
        putUtf8(QByteArrayView(digits.data(), written.ptr - digits.data()));
        return;
    }
    char* out = room(numberDigits);
    m_cursor = std::to_chars(out, out + numberDigits, number).ptr;
}
