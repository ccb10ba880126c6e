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
    void addField(QByteArrayView utf8) { addUtf8Field(utf8); }
    void addField(qint64 number);
    // The next field starts a new line.
    void endLine() {
        m_lineStarted = false;
        m_lineEnded = true;
    }

    // What is not yet written to a device.
    qsizetype pendingBytes() const { return m_cursor - m_begin; }
    // Writes what is pending and empties the buffer; false when the device took less.
    bool writeTo(QIODevice& device);
    // What is pending, handed over; the buffer starts anew.
    QByteArray takeText();

private:
    // The next count bytes of the text, to be filled in by the caller. The buffer is written
    // through a plain pointer: appending call by call to a QByteArray costs several times the
    // copying itself on long exports.
    char* room(qsizetype count) {
        if (m_end - m_cursor < count)
            grow(count);
        char* at = m_cursor;
        m_cursor += count;
        return at;
    }
    void grow(qsizetype count);
    void append(char character) { *room(1) = character; }
    void append(QByteArrayView bytes) {
        if (!bytes.isEmpty())
            std::memcpy(room(bytes.size()), bytes.data(), size_t(bytes.size()));
    }
    void startField() {
        if (m_lineEnded) {
            append(QByteArrayView("\r\n", 2));
            m_lineEnded = false;
        }
        if (m_lineStarted)
            append(m_separator);
        m_lineStarted = true;
    }
    void addUtf8Field(QByteArrayView field);
    bool needsQuotes(QByteArrayView field) const;

    char m_separator;
    // Grown ahead of the text, held by nobody else: the text so far runs up to the cursor.
    QByteArray m_buffer;
    char* m_begin = nullptr;
    char* m_cursor = nullptr;
    char* m_end = nullptr;
    bool m_lineStarted = false;
    bool m_lineEnded = false;
};
