#pragma once

#include "core/data/convertors/json_record_reading.h"
#include "core/data/repositories/data_repository_result.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <limits>
#include <optional>
#include <variant>

// The payload of a result that carries only its message (deletes, settings uploads).
using NoData = std::monostate;

// Whether a read passes the wrapped call's error body on to its caller.
enum class ErrorBody { Drop, Pass };
// Whether a failed status-200 call reports the error body's "message" instead of its own text.
enum class BodyMessage { Use, Ignore };

// The error text of an answer that does not fit the record it should hold; like every error
// text of the data layer it is cut to a few hundred characters (boundedErrorText).
QString unreadableAnswer(const QString& why);

// The error body's "message" when it is a non-empty text, cut like every error text.
std::optional<QString> bodyMessage(const std::optional<QJsonObject>& errorBody);

// Only an answer with status 200 succeeds. A failure keeps only its message: the error body's
// "message" when asked for and present, else the call's text. A 201 or 204 fails with the
// status filter's wording, since it carries no payload for the caller.
DataRepositoryResult<QJsonValue> requireStatus200(const DataRepositoryResult<QJsonValue>& answer,
                                                  BodyMessage useBodyMessage);

template <typename T>
DataRepositoryResult<T> withoutPayload(const DataRepositoryResult<QJsonValue>& answer,
                                       ErrorBody errorBody) {
    return {.message = answer.message,
            .errorBody = errorBody == ErrorBody::Pass ? answer.errorBody : std::nullopt};
}

inline DataRepositoryResult<NoData> messageOnly(const DataRepositoryResult<QJsonValue>& answer,
                                                ErrorBody errorBody = ErrorBody::Drop) {
    return withoutPayload<NoData>(answer, errorBody);
}

// The body read as a list of records (of at most most); a missing body, also on failure, is
// the empty list. taken: what a TextBody read or refused of the body's text, which then has no
// data.
template <typename Record>
DataRepositoryResult<QList<Record>>
listRead(const DataRepositoryResult<QJsonValue>& answer, ErrorBody errorBody = ErrorBody::Drop,
         std::optional<JsonResult<QList<Record>>> taken = std::nullopt,
         qsizetype most = std::numeric_limits<qsizetype>::max()) {
    auto result = withoutPayload<QList<Record>>(answer, errorBody);
    result.data = QList<Record>();
    if (!answer.isSuccess())
        return result;
    JsonResult<QList<Record>> records = taken         ? std::move(*taken)
                                        : answer.data ? readRecordList<Record>(*answer.data, most)
                                                      : JsonResult<QList<Record>>(QList<Record>());
    if (records)
        result.data = std::move(records).value();
    else
        result.message = unreadableAnswer(records.error());
    return result;
}

// The body read as one record when there is a body; none otherwise. taken as for listRead.
template <typename Record>
DataRepositoryResult<Record> recordRead(const DataRepositoryResult<QJsonValue>& answer,
                                        ErrorBody errorBody = ErrorBody::Drop,
                                        std::optional<JsonResult<Record>> taken = std::nullopt) {
    auto result = withoutPayload<Record>(answer, errorBody);
    if (!answer.isSuccess() || (!taken && !answer.data))
        return result;
    JsonResult<Record> record = taken ? std::move(*taken) : readRecord<Record>(*answer.data);
    if (record)
        result.data = std::move(record).value();
    else
        result.message = unreadableAnswer(record.error());
    return result;
}
