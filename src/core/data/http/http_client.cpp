#include "core/data/http/http_client.h"

#include "core/data/http/address_policy.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace {
// Errors below the content range mean that no complete answer arrived.
bool isTransportError(QNetworkReply::NetworkError error) {
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

// Qt's error texts may quote the whole address, password value included.
QString withoutAddress(QString text, const HttpRequest& request) {
    const QUrl url = request.url();
    const QString loggable = request.loggablePath();
    for (const QString& form :
         {url.toString(QUrl::FullyEncoded), url.toString(), url.toDisplayString(), request.path}) {
        text.replace(form, loggable);
    }
    return withoutPasswordValues(text);
}

QString badStatusMessage(const HttpResponse& response) {
    if (response.statusMessage.isEmpty())
        return QStringLiteral("The request failed with the status %1").arg(response.statusCode);
    return QStringLiteral("The request failed with the status %1 (%2)")
        .arg(response.statusCode)
        .arg(response.statusMessage);
}
} // namespace

HttpClient::HttpClient()
    : m_network(std::make_unique<QNetworkAccessManager>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::setHeader(const QByteArray& name, const QByteArray& value) {
    m_options.headers.insert(name, value);
}

void HttpClient::addInterceptor(std::unique_ptr<HttpInterceptor> interceptor) {
    m_interceptors.push_back(std::move(interceptor));
}

QCoro::Task<HttpResult> HttpClient::request(HttpMethod method, QString path, JsonBody body,
                                            HttpQuery query) {
    HttpRequest request = prepare(method, std::move(path), std::move(body), std::move(query));
    if (std::optional<HttpError> refused = refusal(request))
        co_return failed(std::move(*refused));
    if (std::optional<HttpError> rejected = runRequestHooks(request))
        co_return failed(std::move(*rejected));

    QNetworkReply* reply = send(request);
    co_await reply;
    reply->deleteLater();
    HttpResult result = readReply(*reply, request);
    if (!result.isOk())
        co_return failed(result.error());
    co_return afterAnswer(result.response(), request);
}

QCoro::Task<HttpResult> HttpClient::get(QString path, HttpQuery query) {
    return request(HttpMethod::Get, std::move(path), {}, std::move(query));
}

QCoro::Task<HttpResult> HttpClient::post(QString path, JsonBody body, HttpQuery query) {
    return request(HttpMethod::Post, std::move(path), std::move(body), std::move(query));
}

QCoro::Task<HttpResult> HttpClient::put(QString path, JsonBody body, HttpQuery query) {
    return request(HttpMethod::Put, std::move(path), std::move(body), std::move(query));
}

QCoro::Task<HttpResult> HttpClient::del(QString path, HttpQuery query) {
    return request(HttpMethod::Delete, std::move(path), {}, std::move(query));
}

void HttpClient::close() {
    m_closed = true;
    // Queued, so that no waiting caller resumes inside close().
    for (QNetworkReply* reply : m_network->findChildren<QNetworkReply*>())
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
}

HttpRequest HttpClient::prepare(HttpMethod method, QString path, JsonBody body,
                                HttpQuery query) const {
    HttpRequest request;
    request.method = method;
    request.path = std::move(path);
    request.query = std::move(query);
    request.headers = m_options.headers;
    request.body = body.bytes();
    request.transferTimeout = m_options.transferTimeout;
    return request;
}

std::optional<HttpError> HttpClient::refusal(const HttpRequest& request) const {
    if (m_closed) {
        return HttpError{HttpErrorKind::Cancelled, QStringLiteral("The client is closed"),
                         std::nullopt, request.loggablePath()};
    }
    if (std::optional<QString> reason = addressRefusal(request.url()))
        return HttpError{HttpErrorKind::RefusedAddress, *reason, std::nullopt,
                         request.loggablePath()};
    return std::nullopt;
}

std::optional<HttpError> HttpClient::runRequestHooks(HttpRequest& request) {
    for (const auto& interceptor : m_interceptors) {
        if (std::optional<HttpError> error = interceptor->onRequest(request)) {
            error->path = request.loggablePath();
            return error;
        }
    }
    return std::nullopt;
}

QNetworkReply* HttpClient::send(const HttpRequest& request) {
    QNetworkRequest networkRequest(request.url());
    for (auto it = request.headers.cbegin(); it != request.headers.cend(); ++it)
        networkRequest.setRawHeader(it.key(), it.value());
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                QNetworkRequest::ManualRedirectPolicy);
    // HTTP/2 has no status texts, and the status filter reports them.
    networkRequest.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    networkRequest.setTransferTimeout(static_cast<int>(request.transferTimeout.count()));

    switch (request.method) {
    case HttpMethod::Get:
        return m_network->get(networkRequest);
    case HttpMethod::Post:
        return m_network->post(networkRequest, request.body);
    case HttpMethod::Put:
        return m_network->put(networkRequest, request.body);
    case HttpMethod::Delete:
        return m_network->deleteResource(networkRequest);
    }
    return m_network->get(networkRequest);
}

HttpResult HttpClient::readReply(QNetworkReply& reply, const HttpRequest& request) const {
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || isTransportError(reply.error()))
        return noAnswer(reply, request);

    HttpResponse response;
    response.statusCode = status.toInt();
    response.statusMessage = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    response.headers = reply.rawHeaderPairs();
    response.body = reply.readAll();
    if (response.hasBody() && isJsonMediaType(response.header("Content-Type"))) {
        QString why;
        response.json = decodeJsonValue(response.body, &why);
        if (!response.json) {
            return HttpError{
                HttpErrorKind::InvalidAnswer,
                QStringLiteral("The answer declared as JSON does not decode: %1").arg(why),
                std::move(response), request.loggablePath()};
        }
    }
    return response;
}

HttpError HttpClient::noAnswer(QNetworkReply& reply, const HttpRequest& request) const {
    const bool cancelled = reply.error() == QNetworkReply::OperationCanceledError && m_closed;
    const bool timedOut = reply.error() == QNetworkReply::TimeoutError ||
                          (reply.error() == QNetworkReply::OperationCanceledError && !m_closed);
    if (cancelled) {
        return HttpError{HttpErrorKind::Cancelled, QStringLiteral("The client was closed"),
                         std::nullopt, request.loggablePath()};
    }
    if (timedOut) {
        return HttpError{
            HttpErrorKind::Timeout,
            QStringLiteral("No answer within %1 ms").arg(request.transferTimeout.count()),
            std::nullopt, request.loggablePath()};
    }
    return HttpError{HttpErrorKind::ConnectionError, withoutAddress(reply.errorString(), request),
                     std::nullopt, request.loggablePath()};
}

HttpResult HttpClient::afterAnswer(HttpResponse response, const HttpRequest& request) {
    if (response.statusCode < 200 || response.statusCode > 299) {
        const QString message = badStatusMessage(response);
        return failed(HttpError{HttpErrorKind::BadResponse, message, std::move(response),
                                request.loggablePath()});
    }
    for (const auto& interceptor : m_interceptors) {
        if (std::optional<HttpError> error = interceptor->onResponse(response, request)) {
            error->path = request.loggablePath();
            return failed(std::move(*error));
        }
    }
    return response;
}

HttpError HttpClient::failed(HttpError error) {
    for (const auto& interceptor : m_interceptors)
        interceptor->onError(error);
    return error;
}
