#pragma once

#include "core/data/http/http_interceptor.h"
#include "core/data/http/http_options.h"
#include "core/data/http/http_request.h"
#include "core/data/http/http_result.h"
#include "core/data/http/json_body.h"
#include "core/data/http/json_body_reader.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;
class ReplyReader;

// The project's HTTP client over QNetworkAccessManager. Interceptors run in list order on
// the request, on answers with a status from 200 to 299, and on every error; any other status
// becomes a bad-response error that carries the answer. Redirects are not followed, cookies
// are neither kept nor sent. A request ends with an HttpResult, never with an exception;
// a client destroyed while its requests run ends them with a cancelled error.
class HttpClient {
public:
    // Over the application's network manager from the ServiceRegistry, so that connections
    // are reused between clients; over a manager of its own when none is registered.
    HttpClient();
    explicit HttpClient(std::shared_ptr<QNetworkAccessManager> network);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    const HttpOptions& options() const { return m_options; }
    void setOptions(HttpOptions options) { m_options = std::move(options); }
    void setHeader(const QByteArray& name, const QByteArray& value);
    void addInterceptor(std::unique_ptr<HttpInterceptor> interceptor);

    // bodyReader, when given, reads a successful JSON answer's body instead of the decoding;
    // the request keeps it alive while it runs.
    QCoro::Task<HttpResult> request(HttpMethod method, QString path, JsonBody body = {},
                                    HttpQuery query = {},
                                    std::shared_ptr<JsonBodyReader> bodyReader = {});
    QCoro::Task<HttpResult> get(QString path, HttpQuery query = {},
                                std::shared_ptr<JsonBodyReader> bodyReader = {});
    QCoro::Task<HttpResult> post(QString path, JsonBody body = {}, HttpQuery query = {},
                                 std::shared_ptr<JsonBodyReader> bodyReader = {});
    QCoro::Task<HttpResult> put(QString path, JsonBody body = {}, HttpQuery query = {});
    QCoro::Task<HttpResult> del(QString path, HttpQuery query = {});

    // Ends the running requests of this client with a cancelled error and refuses new ones;
    // other clients on the same manager go on.
    void close();

private:
    HttpRequest prepare(HttpMethod method, QString path, JsonBody body, HttpQuery query) const;
    std::optional<HttpError> refusal(const HttpRequest& request) const;
    std::optional<HttpError> runRequestHooks(HttpRequest& request);
    QNetworkReply* send(const HttpRequest& request);
    HttpResult readReply(ReplyReader& reader, const HttpRequest& request,
                         JsonBodyReader* bodyReader) const;
    HttpError noAnswer(const ReplyReader& reader, const HttpRequest& request) const;
    HttpResult afterAnswer(HttpResponse response, const HttpRequest& request);
    HttpError failed(HttpError error);

    HttpOptions m_options;
    std::vector<std::unique_ptr<HttpInterceptor>> m_interceptors;
    std::shared_ptr<QNetworkAccessManager> m_network;
    std::vector<ReplyReader*> m_running;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_closed = false;
};
