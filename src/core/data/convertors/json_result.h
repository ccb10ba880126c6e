#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <variant>

// One step into a JSON value: a field's key, or an element's index when key is empty.
struct JsonPlace {
    QString key;
    qsizetype index = -1;

    bool operator==(const JsonPlace&) const = default;
};

// What was wrong with the value a read stopped at, for callers that word it themselves.
struct JsonReason {
    enum class Kind {
        missing,
        null,
        wrongKind,   // not of the kind expected
        beyondInt64, // a number outside the 64-bit integer range
        tooLong,     // a text longer than most characters (record_bounds.h)
        tooMany,     // a list of more than most entries
        other        // only in the message's words
    };

    Kind kind = Kind::other;
    QJsonValue::Type expected = QJsonValue::Undefined;
    qsizetype most = 0;

    bool operator==(const JsonReason&) const = default;
};

// Why a JSON read failed. A type of its own keeps JsonResult<QString> unambiguous.
struct JsonError {
    QString message;
    // Where the read stopped, outermost first; empty at the value read.
    QList<JsonPlace> place;
    JsonReason reason;
};

// The outcome of reading JSON: the value, or the text of the error that stopped the read.
// Readers return it instead of throwing, so a bad answer travels as a value.
template <typename T>
class JsonResult {
public:
    JsonResult(T value)
        : m_outcome(std::in_place_index<0>, std::move(value)) {}
    JsonResult(JsonError error)
        : m_outcome(std::in_place_index<1>, std::move(error)) {}

    bool hasValue() const { return m_outcome.index() == 0; }
    explicit operator bool() const { return hasValue(); }

    // Only meaningful when hasValue(); asking a failed result for its value is a programming error.
    const T& value() const& { return std::get<0>(m_outcome); }
    T&& value() && { return std::get<0>(std::move(m_outcome)); }
    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }

    // The empty text for a successful read.
    QString error() const { return hasValue() ? QString() : std::get<1>(m_outcome).message; }
    // Only meaningful when !hasValue().
    const JsonError& failure() const { return std::get<1>(m_outcome); }

private:
    std::variant<T, JsonError> m_outcome;
};
