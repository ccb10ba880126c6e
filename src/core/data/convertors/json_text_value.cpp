#include "core/data/convertors/json_text_value.h"

#include <simdjson.h>

#include <cmath>
#include <utility>

namespace ondemand = simdjson::ondemand;

struct JsonTextValue::Parsed {
    ondemand::value value;
};

namespace {
// Well below the 1024 levels of Qt's parser, so that a text this reader refuses for its depth
// is still decided by that parser; it also bounds the stack these reads take.
constexpr int deepestNesting = 256;
// A parser keeps its buffers, sized to the largest text it has read, for the next text; after
// a text larger than this they are given back.
constexpr qsizetype largestKeptText = qsizetype(16) * 1024 * 1024;
// 2^63: exactly representable as a double, the first value past the qint64 range.
constexpr double int64Bound = 9223372036854775808.0;

static_assert(JsonTextValue::padding >= simdjson::SIMDJSON_PADDING);

ondemand::parser& threadParser() {
    thread_local ondemand::parser parser;
    return parser;
}

bool succeeded(simdjson::error_code error) {
    return error == simdjson::SUCCESS;
}

// Qt's parser refuses a number that has a digit other than zero before its exponent but
// comes out as zero; simdjson takes it as zero.
bool underflows(std::string_view token) {
    for (const char character : token) {
        if (character == 'e' || character == 'E')
            return false;
        if (character >= '1' && character <= '9')
            return true;
    }
    return false;
}

// A read that failed because the value is of another kind, before any of it was read.
bool ofAnotherKind(simdjson::error_code error) {
    return error == simdjson::INCORRECT_TYPE;
}

bool readNumber(ondemand::value& value, ondemand::number& number) {
    if (!succeeded(value.get_number().get(number)))
        return false;
    return !(number.is_double() && number.get_double() == 0.0 &&
             underflows(value.raw_json_token()));
}

// After a failed number read: simdjson tells no number from a broken one, so what starts as
// no number does is none.
bool startsAsNoNumber(ondemand::value& value) {
    const std::string_view token = value.raw_json_token();
    const char first = token.empty() ? '\0' : token.front();
    return first != '-' && (first < '0' || first > '9');
}
} // namespace

JsonTextValue::Reading JsonTextValue::readDocument(const QByteArray& text,
                                                   FunctionRef<bool(JsonTextValue&)> read,
                                                   JsonError& why) {
    ondemand::parser& parser = threadParser();
    simdjson::padded_string copy;
    ondemand::document document;
    simdjson::error_code error = simdjson::SUCCESS;
    // Not capacity(): it also counts the room before the data that dropping a front leaves.
    // Qt 6.4 offers the room after it only on a non-const array; the copy shares the bytes.
    QByteArray shared = text;
    const qsizetype roomAfter = shared.data_ptr().freeSpaceAtEnd();
    if (roomAfter >= padding) {
        error =
            parser.iterate(text.constData(), size_t(text.size()), size_t(text.size() + roomAfter))
                .get(document);
    } else {
        copy = simdjson::padded_string(text.constData(), size_t(text.size()));
        error = parser.iterate(copy).get(document);
    }
    Parsed root;
    std::optional<JsonError> refusal;
    Reading reading = Reading::left;
    if (succeeded(error) && succeeded(document.get_value().get(root.value))) {
        JsonTextValue value(root, refusal, 1);
        // What follows the value must be nothing: simdjson reports the end as out of bounds.
        const char* after = nullptr;
        if (read(value))
            reading = document.current_location().get(after) == simdjson::OUT_OF_BOUNDS
                          ? Reading::taken
                          : Reading::left;
        else if (refusal)
            reading = Reading::refused;
    }
    if (text.size() > largestKeptText)
        parser = ondemand::parser();
    if (reading == Reading::refused)
        why = std::move(*refusal);
    return reading;
}

std::optional<QJsonValue::Type> JsonTextValue::kind() {
    ondemand::json_type type{};
    if (!succeeded(m_parsed.value.type().get(type)))
        return std::nullopt;
    switch (type) {
    case ondemand::json_type::null:
        return QJsonValue::Null;
    case ondemand::json_type::boolean:
        return QJsonValue::Bool;
    case ondemand::json_type::number:
        return QJsonValue::Double;
    case ondemand::json_type::string:
        return QJsonValue::String;
    case ondemand::json_type::array:
        return QJsonValue::Array;
    case ondemand::json_type::object:
        return QJsonValue::Object;
    }
    return std::nullopt;
}

bool JsonTextValue::isNull() {
    bool null = false;
    return succeeded(m_parsed.value.is_null().get(null)) && null;
}

JsonTextValue::Number JsonTextValue::readInteger(qint64& integer) {
    ondemand::number number;
    if (!readNumber(m_parsed.value, number)) {
        m_otherKind = startsAsNoNumber(m_parsed.value);
        return Number::left;
    }
    switch (number.get_number_type()) {
    case ondemand::number_type::signed_integer:
        integer = number.get_int64();
        return Number::taken;
    case ondemand::number_type::unsigned_integer:
        return Number::beyondInt64;
    case ondemand::number_type::floating_point_number:
        break;
    }
    const double truncated = std::trunc(number.get_double());
    if (truncated < -int64Bound || truncated >= int64Bound)
        return Number::beyondInt64;
    integer = static_cast<qint64>(truncated);
    return Number::taken;
}

bool JsonTextValue::readText(QString& text) {
    std::string_view unescaped;
    const simdjson::error_code error = m_parsed.value.get_string().get(unescaped);
    if (!succeeded(error)) {
        m_otherKind = ofAnotherKind(error);
        return false;
    }
    text = QString::fromUtf8(unescaped.data(), qsizetype(unescaped.size()));
    // fromUtf8 drops a leading byte order mark; Qt's parser does so only where it stands
    // unescaped in the text. The raw token still stands where the value began.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (unescaped.starts_with(byteOrderMark)) {
        const std::string_view raw = m_parsed.value.raw_json_token();
        if (raw.size() > 1 && raw[1] == '\\')
            text.prepend(QChar(0xFEFF));
    }
    return true;
}

bool JsonTextValue::readScalar(QJsonValue& scalar) {
    ondemand::json_type type{};
    if (!succeeded(m_parsed.value.type().get(type)))
        return false;
    switch (type) {
    case ondemand::json_type::null:
        scalar = QJsonValue(QJsonValue::Null);
        return isNull();
    case ondemand::json_type::boolean: {
        bool flag = false;
        if (!succeeded(m_parsed.value.get_bool().get(flag)))
            return false;
        scalar = QJsonValue(flag);
        return true;
    }
    case ondemand::json_type::number: {
        ondemand::number number;
        if (!readNumber(m_parsed.value, number))
            return false;
        // Qt keeps a whole number within 64 bits as an integer, any other as a double.
        scalar = number.is_int64() ? QJsonValue(qint64(number.get_int64()))
                                   : QJsonValue(number.as_double());
        return true;
    }
    case ondemand::json_type::string: {
        QString text;
        if (!readText(text))
            return false;
        scalar = QJsonValue(text);
        return true;
    }
    case ondemand::json_type::array:
    case ondemand::json_type::object:
        break;
    }
    return false;
}

bool JsonTextValue::readElements(FunctionRef<bool(JsonTextValue&)> element) {
    ondemand::array array;
    if (m_depth >= deepestNesting)
        return false;
    const simdjson::error_code error = m_parsed.value.get_array().get(array);
    if (!succeeded(error)) {
        m_otherKind = ofAnotherKind(error);
        return false;
    }
    for (auto item : array) {
        Parsed parsed;
        if (!succeeded(item.get(parsed.value)))
            return false;
        JsonTextValue value(parsed, m_refusal, m_depth + 1);
        if (!element(value))
            return false;
    }
    return true;
}

bool JsonTextValue::readMembers(FunctionRef<bool(std::string_view key, JsonTextValue&)> member) {
    ondemand::object object;
    if (m_depth >= deepestNesting)
        return false;
    const simdjson::error_code error = m_parsed.value.get_object().get(object);
    if (!succeeded(error)) {
        m_otherKind = ofAnotherKind(error);
        return false;
    }
    for (auto item : object) {
        ondemand::field field;
        std::string_view key;
        if (!succeeded(std::move(item).get(field)) || !succeeded(field.unescaped_key().get(key)))
            return false;
        Parsed parsed{std::move(field.value())};
        JsonTextValue value(parsed, m_refusal, m_depth + 1);
        if (!member(key, value))
            return false;
    }
    return true;
}

bool JsonTextValue::skip() {
    ondemand::json_type type{};
    if (!succeeded(m_parsed.value.type().get(type)))
        return false;
    switch (type) {
    case ondemand::json_type::array:
        return readElements([](JsonTextValue& element) { return element.skip(); });
    case ondemand::json_type::object:
        return readMembers([](std::string_view, JsonTextValue& member) { return member.skip(); });
    case ondemand::json_type::number: {
        ondemand::number number;
        return readNumber(m_parsed.value, number);
    }
    case ondemand::json_type::string: {
        std::string_view text;
        return succeeded(m_parsed.value.get_string().get(text));
    }
    case ondemand::json_type::boolean: {
        bool flag = false;
        return succeeded(m_parsed.value.get_bool().get(flag));
    }
    case ondemand::json_type::null:
        return isNull();
    }
    return false;
}

bool JsonTextValue::refuse(JsonError why) {
    m_refusal = std::move(why);
    return false;
}

std::optional<JsonError> JsonTextValue::takeRefusal() {
    return std::exchange(m_refusal, std::nullopt);
}
