#pragma once

#include "core/data/repositories/data_repository_result.h"
#include "core/foundation/outcome.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <type_traits>

// A repository call's result reduced to what the tables compare, whatever its payload type.
struct CallSummary {
    bool success = false;
    QString message; // empty on success
    std::optional<QJsonObject> errorBody;
    bool hasPayload = false;
    qsizetype listSize = -1; // for list payloads
};

template <typename T>
struct IsList : std::false_type {};
template <typename T>
struct IsList<QList<T>> : std::true_type {};

template <typename T>
CallSummary summarize(const DataRepositoryResult<T>& result) {
    CallSummary summary{.success = result.isSuccess(),
                        .message = result.message.value_or(QString()),
                        .errorBody = result.errorBody,
                        .hasPayload = result.data.has_value()};
    if constexpr (IsList<T>::value)
        summary.listSize = result.data ? result.data->size() : -1;
    return summary;
}

template <typename T>
CallSummary summarize(const Outcome<T>& outcome) {
    return {.success = outcome.ok(),
            .message = outcome.error,
            .errorBody = outcome.errorBody,
            .hasPayload = outcome.value.has_value()};
}

inline CallSummary summarize(const Outcome<void>& outcome) {
    return {.success = outcome.ok(), .message = outcome.error, .errorBody = outcome.errorBody};
}

using Call = std::function<QCoro::Task<CallSummary>()>;

// A table cell that runs one operation on a repository built for it, as the callers do.
// The lambda captures nothing, so the repository lives exactly as long as the call.
#define REPOSITORY_CALL(Repository, operation)                                                     \
    Call([]() -> QCoro::Task<CallSummary> {                                                        \
        Repository repository;                                                                     \
        co_return summarize(co_await repository.operation);                                        \
    })
