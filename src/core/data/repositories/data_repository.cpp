/*
 * Carries out the wrapped back-end calls. The four public operations differ only in method and
 * body and all end in wrapped, which awaits the client, logs a failure and turns the answer into a
 * result. The constructor prepares the client before a derived class can add interceptors of its
 * own.
 */
#include "core/data/repositories/data_repository.h"

#include "core/data/interceptors/error_interceptor.h"

#include <QDebug>

namespace {
// On success message stays none, which is what isSuccess checks. On failure only the message and
// the error body are filled, so the response is not available to the caller.
DataRepositoryResult<QJsonValue> resultOf(const HttpResult& result) {
    if (result.isOk())
        return {.data = result.response().data(), .response = result.response()};
    const HttpError& error = result.error();
    return {.message = error.toString(), .errorBody = error.bodyObject()};
}
} // namespace

DataRepository::DataRepository(std::unique_ptr<HttpClient> client)
    : m_client(std::move(client)) {
    // Added here, in the base constructor, so it comes before the JwtInterceptor of an
    // AuthenticatedRepository.
    m_client->addInterceptor(std::make_unique<ErrorInterceptor>());
    m_client->setOptions(HttpOptions{.headers = {{"Content-Type", "application/json"}}});
}

// Not a coroutine itself: it passes wrapped's task on, and path is moved into that coroutine's own
// parameter, so it outlives this call.
QCoro::Task<DataRepositoryResult<QJsonValue>> DataRepository::get(QString path) {
    return wrapped(HttpMethod::Get, std::move(path), {});
}

QCoro::Task<DataRepositoryResult<QJsonValue>> DataRepository::post(QString path, JsonBody body) {
    return wrapped(HttpMethod::Post, std::move(path), std::move(body));
}

QCoro::Task<DataRepositoryResult<QJsonValue>> DataRepository::put(QString path, JsonBody body) {
    return wrapped(HttpMethod::Put, std::move(path), std::move(body));
}

QCoro::Task<DataRepositoryResult<QJsonValue>> DataRepository::del(QString path) {
    return wrapped(HttpMethod::Delete, std::move(path), {});
}

void DataRepository::close() {
    m_client->close();
}

void DataRepository::reportError(const HttpError& error, const QString& stack) {
    // An error can come without a response, and the log then shows the word null as its body.
    const QString body = error.response ? error.response->bodyForLog() : QStringLiteral("null");
    // The arg call with several texts fills all places in one pass, so a "%2" inside the body is
    // not replaced. noquote keeps the line breaks readable.
    qWarning().noquote() << QStringLiteral("[CAUGHT_ERROR]: \n[RESPONSE_BODY]: %1\n%2 -> "
                                           "[STACKTRACE]: %3")
                                .arg(body, error.toString(), stack);
}

QCoro::Task<DataRepositoryResult<QJsonValue>>
DataRepository::wrapped(HttpMethod method, QString path, JsonBody body,
                        std::shared_ptr<JsonBodyReader> bodyReader) {
    // path is given away here, which is why the log below takes it from the error.
    const HttpResult result = co_await m_client->request(method, std::move(path), std::move(body),
                                                         {}, std::move(bodyReader));
    if (!result.isOk()) {
        const HttpError& error = result.error();
        reportError(error, QStringLiteral("DataRepository %1 %2")
                               .arg(QString::fromLatin1(httpMethodName(method)), error.path));
    }
    co_return resultOf(result);
}
