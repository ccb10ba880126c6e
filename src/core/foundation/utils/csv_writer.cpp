#include "core/foundation/utils/csv_writer.h"

#include "core/foundation/utils/ascii_narrowing.h"

#include <QIODevice>
#include <QString>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// A field shorter than a word, in one word: its bytes, the rest filled with its own first
// byte, which is special only when the field is. Loads of fixed size that overlap, since a copy
// of a length known only at run time is a call of its own.
quint64 shortFieldWord(const char* data, qsizetype size) {
    const auto byte = [data](qsizetype index) {
        return quint64(static_cast<unsigned char>(data[index]));
    };
    if (size >= 4) {
        quint32 front = 0;
        quint32 back = 0;
        std::memcpy(&front, data, 4);
        std::memcpy(&back, data + size - 4, 4);
        return front | (quint64(back) << 32);
    }
    // One to three bytes: the first, the middle and the last name each of them.
    return byte(0) | (byte(size / 2) << 8) | (byte(size - 1) << 16) |
           (0x0101010101000000 * byte(0));
}

#if defined(__SSE2__)
constexpr qsizetype vectorBytes = 16;

__m128i loadVector(const void* data) {
    return _mm_loadu_si128(static_cast<const __m128i*>(data));
}

// Lanes are bytes (char) or code units (char16_t).
template <typename Lane>
__m128i equalLanes(__m128i left, __m128i right) {
    if constexpr (sizeof(Lane) == 1)
        return _mm_cmpeq_epi8(left, right);
    else
        return _mm_cmpeq_epi16(left, right);
}

template <typename Lane>
__m128i spreadOverLanes(char character) {
    if constexpr (sizeof(Lane) == 1)
        return _mm_set1_epi8(character);
    else
        return _mm_set1_epi16(static_cast<unsigned char>(character));
}

// All ones in each lane that is one of the four characters; separators is the separator
// spread over the lanes.
template <typename Lane>
__m128i specialLanes(__m128i lanes, __m128i separators) {
    const auto is = [lanes](char character) {
        return equalLanes<Lane>(lanes, spreadOverLanes<Lane>(character));
    };
    const __m128i quotesOrSeparators = _mm_or_si128(equalLanes<Lane>(lanes, separators), is('"'));
    return _mm_or_si128(quotesOrSeparators, _mm_or_si128(is('\r'), is('\n')));
}

// A bit per byte of the sixteen: set where the byte is one of the four characters.
int specialBytes(__m128i bytes, __m128i separators) {
    return _mm_movemask_epi8(specialLanes<char>(bytes, separators));
}

// A text of sixteen bytes at least, sixteen at a time, the last sixteen overlapping those
// before them.
bool vectorsHoldSpecial(const char* data, qsizetype size, char separator) {
    const __m128i separators = spreadOverLanes<char>(separator);
    int found = 0;
    for (qsizetype index = 0; index + vectorBytes < size; index += vectorBytes)
        found |= specialBytes(loadVector(data + index), separators);
    found |= specialBytes(loadVector(data + size - vectorBytes), separators);
    return found != 0;
}
#endif

// Most fields are shorter than a few words, and a loop over their last bytes one by one cost
// more than the words before them: the last word overlaps the one before it instead.
bool holdsSpecial(QByteArrayView bytes, char separator) {
    constexpr qsizetype wordSize = 8;
    const quint64 separators = 0x0101010101010101 * static_cast<unsigned char>(separator);
    const char* data = bytes.data();
    const qsizetype size = bytes.size();
#if defined(__SSE2__)
    if (size >= vectorBytes)
        return vectorsHoldSpecial(data, size, separator);
#endif
    quint64 word = 0;
    if (size < wordSize)
        return size > 0 && wordHoldsSpecial(shortFieldWord(data, size), separators);
    bool special = false;
    for (qsizetype index = 0; index + wordSize < size; index += wordSize) {
        std::memcpy(&word, data + index, wordSize);
        special |= wordHoldsSpecial(word, separators);
    }
    std::memcpy(&word, data + size - wordSize, wordSize);
    return special || wordHoldsSpecial(word, separators);
}

// What narrowing a field found: whether it is ASCII, and whether its narrowed bytes hold a
// character that calls for quotes.
struct Narrowed {
    bool ascii = true;
    bool special = false;
};

#if defined(__SSE2__)
constexpr qsizetype unitsPerVector = 8;

// Eight code units narrowed to bytes at out, what they hold gathered into bits and special.
void narrowUnits(const char16_t* codes, __m128i separators, char* out, __m128i& bits,
                 __m128i& special) {
    const __m128i units = loadVector(codes);
    bits = _mm_or_si128(bits, units);
    special = _mm_or_si128(special, specialLanes<char16_t>(units, separators));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(units, units));
}

// A field of eight code units at least, eight at a time, the last eight overlapping those
// before them.
Narrowed narrowByVectors(const char16_t* codes, qsizetype size, char* out, char separator) {
    const __m128i separators = spreadOverLanes<char16_t>(separator);
    __m128i bits = _mm_setzero_si128();
    __m128i special = _mm_setzero_si128();
    for (qsizetype index = 0; index + unitsPerVector < size; index += unitsPerVector)
        narrowUnits(codes + index, separators, out + index, bits, special);
    const qsizetype last = size - unitsPerVector;
    narrowUnits(codes + last, separators, out + last, bits, special);
    const __m128i beyondAscii = _mm_and_si128(bits, _mm_set1_epi16(short(0xFF80)));
    return Narrowed{.ascii = _mm_movemask_epi8(_mm_cmpeq_epi16(beyondAscii, _mm_setzero_si128())) ==
                             0xFFFF,
                    .special = _mm_movemask_epi8(special) != 0};
}
#endif

// The field's code units narrowed to bytes at out: a long field a vector at a time, a short
// one unit by unit and then checked a word at a time.
Narrowed narrowField(const char16_t* codes, qsizetype size, char* out, char separator) {
#if defined(__SSE2__)
    if (size >= unitsPerVector)
        return narrowByVectors(codes, size, out, separator);
#endif
    Narrowed narrowed;
    narrowed.ascii = ascii_narrowing::narrow(codes, size, out);
    narrowed.special = narrowed.ascii && holdsSpecial(QByteArrayView(out, size), separator);
    return narrowed;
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
    const Narrowed narrowed = narrowField(codes, size, out, m_separator);
    if (narrowed.ascii && !narrowed.special)
        return;
    m_cursor = out;
    if (!narrowed.ascii) {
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
