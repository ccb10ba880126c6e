#pragma once

#include "core/data/convertors/json_result.h"
#include "core/foundation/utils/function_ref.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <string_view>

// One value of a JSON text read in place by simdjson's on-demand parser, without building a
// document first; the records' field lists read themselves from it (field_list_reading.h).
//
// Each value is read once, by exactly one of the calls below. A read ends in one of three
// ways. Taken: the value is what Qt's parser with the QJsonObject readers gives. Refused: the
// readers decide it fails, for the same reason and in the same words as those readers would
// (a wrong kind, a missing key, a bound broken; see refuse), and the text is not parsed again.
// Left: anything that parser would not give the same way (text it refuses or takes only
// leniently, a number beyond the 64-bit range, nesting deeper than the readers go); the calls
// answer false without a refusal, and the whole text goes to those readers, which decide it.
class JsonTextValue {
public:
    // Bytes the parser may read past a text's end. A text with that much room after it in its
    // allocation is read in place; any other is copied once.
    static constexpr qsizetype padding = 64;

    enum class Reading { taken, refused, left };
    enum class Number { taken, beyondInt64, left };

    // The whole text as one array or object, handed to read: taken when read took it and
    // nothing but blanks follows it, refused with why when read refused it.
    static Reading readDocument(const QByteArray& text, FunctionRef<bool(JsonTextValue&)> read,
                                JsonError& why);

    // The value's kind, without reading it; none when the text is left.
    std::optional<QJsonValue::Type> kind();
    // True, with the value read, when it is null; false leaves it for another call.
    bool isNull();
    // Any finite number, truncated toward zero when it lies within the 64-bit range.
    Number readInteger(qint64& number);
    // Exactly the text Qt's parser gives, a leading U+FEFF included.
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

    // Refuses the read with why; answers false, so that every caller stops.
    bool refuse(JsonError why);
    // Whether the last call that answered false refused; the refusal is handed out once.
    std::optional<JsonError> takeRefusal();
    // Whether a refusal waits to be taken.
    bool hasRefusal() const { return m_refusal.has_value(); }
    // Whether the last of readInteger, readText, readElements and readMembers answered false
    // because the value is of another kind; the value is then still unread.
    bool isOtherKind() const { return m_otherKind; }

private:
    struct Parsed;

    JsonTextValue(Parsed& parsed, std::optional<JsonError>& refusal, int depth)
        : m_parsed(parsed)
        , m_refusal(refusal)
        , m_depth(depth) {}

    Parsed& m_parsed;                    // the parser's value, kept out of this header
    std::optional<JsonError>& m_refusal; // one for the whole text
    int m_depth;
    bool m_otherKind = false;
};
