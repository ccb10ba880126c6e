#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>
#include <utility>

// The failure half of an Outcome: an error text (never empty on failure) and, for a failed
// request, the error answer's body when it is a JSON object.
template <typename Self>
struct OutcomeError {
    QString error;
    std::optional<QJsonObject> errorBody;

    bool ok() const { return error.isEmpty(); }

    static Self failure(QString error, std::optional<QJsonObject> errorBody = std::nullopt) {
        Self outcome;
        outcome.error = error.isEmpty() ? QStringLiteral("Unknown error") : std::move(error);
        outcome.errorBody = std::move(errorBody);
        return outcome;
    }
};

// A value or an error, for calls whose failure goes back to the caller as a value
// (direct client calls, the local database, file reads). A successful Outcome may hold no
// value where "none" is a regular answer, such as an empty collection.
template <typename T>
struct Outcome : OutcomeError<Outcome<T>> {
    std::optional<T> value;

    static Outcome success(std::optional<T> value) {
        Outcome outcome;
        outcome.value = std::move(value);
        return outcome;
    }
};

template <>
struct Outcome<void> : OutcomeError<Outcome<void>> {
    static Outcome success() { return {}; }
};
