#pragma once

#include "core/data/http/http_interceptor.h"
#include "core/data/http/http_options.h"
#include "core/data/http/http_request.h"
#include "core/data/http/http_result.h"
#include "core/data/http/json_body.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

// The project's HTTP client over QNetworkAccessManager. Interceptors run in list order on
// the request, on answers with a status from 200 to 299, and on every error; any other status
// becomes a bad-response error that carries the answer. Redirects are not followed.
// A request ends with an HttpResult, never with an exception. The client must outlive the
// requests it runs.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    const HttpOptions& options() const { return m_options; }
    void setOptions(HttpOptions options) { m_options = std::move(options); }
    void setHeader(const QByteArray& name, const QByteArray& value);
    void addInterceptor(std::unique_ptr<HttpInterceptor> interceptor);

    QCoro::Task<HttpResult> request(HttpMethod method, QString path, JsonBody body = {},
                                    HttpQuery query = {});
    QCoro::Task<HttpResult> get(QString path, HttpQuery query = {});
    QCoro::Task<HttpResult> post(QString path, JsonBody body = {}, HttpQuery query = {});
    QCoro::Task<HttpResult> put(QString path, JsonBody body = {}, HttpQuery query = {});
    QCoro::Task<HttpResult> del(QString path, HttpQuery query = {});

    // Ends the running requests with a cancelled error and refuses new ones.
    void close();

private:
    HttpRequest prepare(HttpMethod method, QString path, JsonBody body, HttpQuery query) const;
    std::optional<HttpError> refusal(const HttpRequest& request) const;
    std::optional<HttpError> runRequestHooks(HttpRequest& request);
    QNetworkReply* send(const HttpRequest& request);
    HttpResult readReply(QNetworkReply& reply, const HttpRequest& request) const;
    HttpError noAnswer(QNetworkReply& reply, const HttpRequest& request) const;
    HttpResult afterAnswer(HttpResponse response, const HttpRequest& request);
    HttpError failed(HttpError error);

    HttpOptions m_options;
    std::vector<std::unique_ptr<HttpInterceptor>> m_interceptors;
    std::unique_ptr<QNetworkAccessManager> m_network;
    bool m_closed = false;
};
