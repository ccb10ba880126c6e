#include "core/data/convertors/json_text_writer.h"

#include "core/foundation/utils/ascii_narrowing.h"

#include <QCborArray>
#include <QCborMap>
#include <QLocale>

#include <charconv>
#include <cstring>

namespace json_text {
namespace {

void appendUnicodeEscape(QByteArray& out, char16_t code) {
    static const char hex[] = "0123456789abcdef";
    out.append("\\u");
    for (int shift = 12; shift >= 0; shift -= 4)
        out.append(hex[(code >> shift) & 0xF]);
}

void appendEscaped(QByteArray& out, unsigned char byte) {
    switch (byte) {
    case '"':
        out.append("\\\"");
        break;
    case '\\':
        out.append("\\\\");
        break;
    case '\b':
        out.append("\\b");
        break;
    case '\f':
        out.append("\\f");
        break;
    case '\n':
        out.append("\\n");
        break;
    case '\r':
        out.append("\\r");
        break;
    case '\t':
        out.append("\\t");
        break;
    default:
        appendUnicodeEscape(out, byte);
    }
}

void appendScalar(QByteArray& out, const QCborValue& value) {
    switch (value.type()) {
    case QCborValue::Integer:
        appendInteger(out, value.toInteger());
        break;
    case QCborValue::Double: {
        const double number = value.toDouble();
        if (qIsFinite(number))
            out.append(QByteArray::number(number, 'g', QLocale::FloatingPointShortest));
        else
            out.append("null");
        break;
    }
    case QCborValue::True:
        out.append("true");
        break;
    case QCborValue::False:
        out.append("false");
        break;
    case QCborValue::String:
        appendString(out, value.toString());
        break;
    default:
        out.append("null");
    }
}

void appendMap(QByteArray& out, const QCborMap& map) {
    out.append('{');
    bool first = true;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (!first)
            out.append(',');
        first = false;
        appendString(out, it.key().toString());
        out.append(':');
        appendCbor(out, it.value());
    }
    out.append('}');
}

void appendArray(QByteArray& out, const QCborArray& array) {
    out.append('[');
    bool first = true;
    for (const QCborValue& element : array) {
        if (!first)
            out.append(',');
        first = false;
        appendCbor(out, element);
    }
    out.append(']');
}

// Whether one of the bytes needs an escape: a control character, a double quote, a
// backslash. One pass without an early way out, as ascii_narrowing::narrow.
bool needsEscape(const char* bytes, qsizetype size) {
    bool found = false;
    for (qsizetype index = 0; index < size; ++index) {
        const auto byte = static_cast<unsigned char>(bytes[index]);
        found |= (byte < 0x20) | (byte == '"') | (byte == '\\');
    }
    return found;
}

// The runs between the bytes to escape are copied whole: a byte at a time made long texts,
// such as pictures, the slowest part of writing a body.
void appendUtf8(QByteArray& out, QStringView text) {
    const QByteArray utf8 = text.toUtf8();
    const char* run = utf8.constData();
    const char* const end = run + utf8.size();
    for (const char* at = run; at != end; ++at) {
        const auto byte = static_cast<unsigned char>(*at);
        if (byte >= 0x20 && byte != '"' && byte != '\\')
            continue;
        out.append(run, at - run);
        appendEscaped(out, byte);
        run = at + 1;
    }
    out.append(run, end - run);
}

// As Qt's writer does, a surrogate without its partner is kept as an escape; in UTF-8 it
// would become a '?'.
void appendWithLoneSurrogates(QByteArray& out, QStringView text) {
    qsizetype run = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text[at];
        if (!character.isSurrogate())
            continue;
        if (character.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            ++at;
            continue;
        }
        appendUtf8(out, text.sliced(run, at - run));
        appendUnicodeEscape(out, character.unicode());
        run = at + 1;
    }
    appendUtf8(out, text.sliced(run));
}

} // namespace

// Most texts are ASCII without a byte to escape: they are narrowed straight into the text.
// Only the others are converted apart and escaped.
void appendString(QByteArray& out, const QString& text) {
    const qsizetype start = out.size();
    const qsizetype size = text.size();
    out.resize(start + size + 2);
    char* const quoted = out.data() + start;
    const auto* codes = reinterpret_cast<const char16_t*>(text.utf16());
    if (ascii_narrowing::narrow(codes, size, quoted + 1) && !needsEscape(quoted + 1, size)) {
        quoted[0] = '"';
        quoted[size + 1] = '"';
        return;
    }
    out.truncate(start);
    out.append('"');
    if (QStringView(text).isValidUtf16())
        appendUtf8(out, text);
    else
        appendWithLoneSurrogates(out, text);
    out.append('"');
}

void appendKey(QByteArray& out, const char* name, bool afterAnother) {
    const auto length = qsizetype(std::strlen(name));
    const qsizetype start = out.size();
    out.resize(start + (afterAnother ? 1 : 0) + length + 3);
    char* at = out.data() + start;
    if (afterAnother)
        *at++ = ',';
    *at++ = '"';
    std::memcpy(at, name, size_t(length));
    at += length;
    at[0] = '"';
    at[1] = ':';
}

void appendInteger(QByteArray& out, qint64 number) {
    // Written in place: QByteArray::number allocates a text for every number.
    char digits[24];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof(digits), number);
    out.append(digits, written.ptr - digits);
}

void appendCbor(QByteArray& out, const QCborValue& value) {
    if (value.isMap())
        appendMap(out, value.toMap());
    else if (value.isArray())
        appendArray(out, value.toArray());
    else
        appendScalar(out, value);
}

} // namespace json_text
