#pragma once

#include "core/data/convertors/json_record_reading.h"
#include "core/data/http/http_result.h"
#include "core/data/repositories/repository_support/answer_reading.h"
#include "core/foundation/outcome.h"

#include <QStringList>

// Readers for the calls a repository makes on its client directly: a failed request comes
// back as the client's error with its body, an answer that does not fit as the read's error.

// The body must hold the record. taken: what a TextBody read or refused of the body's text,
// which then has no data.
template <typename Record>
Outcome<Record> requiredRecord(const HttpResult& result,
                               std::optional<JsonResult<Record>> taken = std::nullopt) {
    if (!result.isOk())
        return result.error().toOutcome<Record>();
    const std::optional<QJsonValue> data = result.response().data();
    if (!taken && !data)
        return Outcome<Record>::failure(unreadableAnswer(QStringLiteral("the answer has no body")));
    JsonResult<Record> record = taken ? std::move(*taken) : readRecord<Record>(*data);
    if (!record)
        return Outcome<Record>::failure(unreadableAnswer(record.error()));
    return Outcome<Record>::success(std::move(record).value());
}

// A JSON list of texts; the empty list when the answer has no body.
Outcome<QStringList> textList(const HttpResult& result);
