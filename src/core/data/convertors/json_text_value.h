#pragma once

#include "core/foundation/utils/function_ref.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <string_view>

// One value of a JSON text read in place by simdjson's on-demand parser, without building a
// document first; the records' field lists read themselves from it (field_list_reading.h).
//
// Each value is read once, by exactly one of the calls below. A call answers false for
// anything that Qt's parser with the QJsonObject readers would not give the same way:
// text that parser refuses or takes only leniently, a value of another kind, a number beyond
// the 64-bit range, nesting deeper than the readers go. The whole text is then left to those
// readers, which decide it and name what is wrong, so this reader needs no error texts of
// its own and can never disagree with them.
class JsonTextValue {
public:
    // Bytes the parser may read past a text's end. A text with that much room after it in its
    // allocation is read in place; any other is copied once.
    static constexpr qsizetype padding = 64;

    // The whole text as one array or object, handed to read; true when read took it and
    // nothing but blanks follows it.
    static bool readDocument(const QByteArray& text, FunctionRef<bool(JsonTextValue&)> read);

    // True, with the value read, when it is null; false leaves it for another call.
    bool isNull();
    // Any finite number within the 64-bit range, truncated toward zero.
    bool readInteger(qint64& number);
    bool readText(QString& text);
    // A null, a flag, a number or a text as Qt's parser gives it; arrays and objects are not
    // taken.
    bool readScalar(QJsonValue& value);
    // An array: each element in turn, until element answers false.
    bool readElements(FunctionRef<bool(JsonTextValue&)> element);
    // An object: each member in text order with its key unescaped, until member answers false.
    bool readMembers(FunctionRef<bool(std::string_view key, JsonTextValue&)> member);
    // Any value, checked to its end and dropped: an ignored key's value must parse as well.
    bool skip();

private:
    struct Parsed;

    JsonTextValue(Parsed& parsed, int depth)
        : m_parsed(parsed)
        , m_depth(depth) {}

    Parsed& m_parsed; // the parser's value, kept out of this header
    int m_depth;
};
