#pragma once

#include "core/data/http/http_client.h"
#include "core/data/repositories/data_repository_result.h"
#include "core/data/repositories/repository_support/answer_reading.h"
#include "core/data/repositories/repository_support/text_body.h"

#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QList>

#include <limits>
#include <memory>
#include <optional>
#include <utility>

// The base of every repository: owns its client, filters statuses through an
// ErrorInterceptor and sends "Content-Type: application/json" on every request.
// The wrapped operations turn every failure into the result's message and error body.
class DataRepository {
public:
    explicit DataRepository(std::unique_ptr<HttpClient> client = std::make_unique<HttpClient>());

    HttpClient& client() { return *m_client; }

    // data: the decoded JSON body, a text body as a JSON string, none for an empty body.
    QCoro::Task<DataRepositoryResult<QJsonValue>> get(QString path);
    QCoro::Task<DataRepositoryResult<QJsonValue>> post(QString path, JsonBody body);
    QCoro::Task<DataRepositoryResult<QJsonValue>> put(QString path, JsonBody body);
    QCoro::Task<DataRepositoryResult<QJsonValue>> del(QString path);

    void close();

protected:
    // A wrapped call whose answer is read straight from its text into records (TextBody), and
    // as listRead and recordRead read it when the text reader leaves it. A list of more than
    // most records is refused as it is read.
    template <typename Record>
    QCoro::Task<DataRepositoryResult<QList<Record>>>
    requestList(HttpMethod method, QString path, JsonBody body = {},
                ErrorBody errorBody = ErrorBody::Drop,
                qsizetype most = std::numeric_limits<qsizetype>::max()) {
        auto [answer, taken] =
            co_await readingText<QList<Record>>(method, std::move(path), std::move(body), most);
        co_return listRead<Record>(answer, errorBody, std::move(taken), most);
    }

    template <typename Record>
    QCoro::Task<DataRepositoryResult<Record>> requestRecord(HttpMethod method, QString path) {
        auto [answer, taken] = co_await readingText<Record>(method, std::move(path), {},
                                                            std::numeric_limits<qsizetype>::max());
        co_return recordRead<Record>(answer, ErrorBody::Drop, std::move(taken));
    }

    static void reportError(const HttpError& error, const QString& stack);

private:
    template <typename Value>
    using TextAnswer =
        std::pair<DataRepositoryResult<QJsonValue>, std::optional<JsonResult<Value>>>;

    template <typename Value>
    QCoro::Task<TextAnswer<Value>> readingText(HttpMethod method, QString path, JsonBody body,
                                               qsizetype most) {
        const auto text = std::make_shared<TextBody<Value>>(most);
        DataRepositoryResult<QJsonValue> answer =
            co_await wrapped(method, std::move(path), std::move(body), text);
        co_return TextAnswer<Value>{std::move(answer), text->take()};
    }

    QCoro::Task<DataRepositoryResult<QJsonValue>>
    wrapped(HttpMethod method, QString path, JsonBody body,
            std::shared_ptr<JsonBodyReader> bodyReader = {});

    std::unique_ptr<HttpClient> m_client;
};
