#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QStringView>

#include <cstring>

class QIODevice;

// A CSV text built field by field: fields separated by the separator, lines by CR LF with
// none after the last line. A field is quoted only when it holds the separator, a double
// quote, CR or LF, and each double quote inside is then doubled. UTF-8 without byte-order
// mark. The text gathers in one buffer that is handed to a device piece by piece, so a long
// export is never held whole.
class CsvWriter {
public:
    // The separator is an ASCII character.
    explicit CsvWriter(char separator = ';');

    void addField(QStringView field);
    void addField(QLatin1StringView field);
    void addField(QByteArrayView utf8) {
        startField();
        putUtf8(utf8);
    }
    void addField(qint64 number);
    // The next field starts a new line.
    void endLine() { m_before = Before::lineBreak; }
    // Room for so many more bytes, so that a long text is not copied as it grows.
    void reserve(qsizetype bytes) {
        if (m_end - m_cursor < bytes)
            grow(bytes);
    }

    // What is not yet written to a device.
    qsizetype pendingBytes() const { return m_cursor - m_begin; }
    // Writes what is pending and empties the buffer; false when the device took less.
    bool writeTo(QIODevice& device);
    // What is pending, handed over; the buffer starts anew.
    QByteArray takeText();

private:
    enum class Before : char { nothing, separator, lineBreak };

    // The next count bytes of the text, to be filled in by the caller; a caller that fills
    // fewer sets the cursor back to the end of what it wrote. The buffer is written through
    // a plain pointer: appending call by call to a QByteArray costs several times the copying
    // itself on long exports.
    char* room(qsizetype count) {
        reserve(count);
        char* at = m_cursor;
        m_cursor += count;
        return at;
    }
    void grow(qsizetype count);
    // The separator or line break due before the field that starts.
    void startField() {
        if (m_before == Before::separator)
            *room(1) = m_separator;
        else if (m_before == Before::lineBreak)
            std::memcpy(room(2), "\r\n", 2);
        m_before = Before::separator;
    }
    // The field's text, in quotes when it needs them.
    void putUtf8(QByteArrayView field);

    char m_separator;
    // Grown ahead of the text, held by nobody else: the text so far runs up to the cursor.
    QByteArray m_buffer;
    char* m_begin = nullptr;
    char* m_cursor = nullptr;
    char* m_end = nullptr;
    Before m_before = Before::nothing;
};
