#pragma once

#include "core/data/http/http_client.h"
#include "core/data/repositories/data_repository_result.h"

#include <QCoro/QCoroTask>
#include <QJsonValue>

#include <memory>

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
    static void reportError(const HttpError& error, const QString& stack);

private:
    QCoro::Task<DataRepositoryResult<QJsonValue>> wrapped(HttpMethod method, QString path,
                                                          JsonBody body);

    std::unique_ptr<HttpClient> m_client;
};
