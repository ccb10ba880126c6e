#pragma once

#include "core/data/http/http_response.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// The result of one wrapped back-end call. Success exactly when message is none.
template <typename T>
struct DataRepositoryResult {
    std::optional<T> data;
    std::optional<HttpResponse> response;
    std::optional<QString> message;
    std::optional<QJsonObject> errorBody;

    bool isSuccess() const { return !message.has_value(); }
};
