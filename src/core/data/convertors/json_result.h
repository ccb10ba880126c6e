#pragma once

#include <QString>

#include <utility>
#include <variant>

// Why a JSON read failed. A type of its own keeps JsonResult<QString> unambiguous.
struct JsonError {
    QString message;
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

private:
    std::variant<T, JsonError> m_outcome;
};
