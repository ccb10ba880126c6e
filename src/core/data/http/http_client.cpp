/*
 * Carries each HTTP request through one coroutine and turns its outcome into an HttpResult.
 * request() prepares and checks the request, runs the request hooks, sends it and waits;
 * readReply() then sorts the reply into an answer or an error, and afterAnswer() applies the
 * status filter and the response hooks. Unless the client was destroyed meanwhile, errors pass
 * through failed(), which shows them to the interceptors. Running requests share m_running,
 * through which close() and the destructor stop them, and m_alive, which tells a resumed request
 * whether its client still exists.
 */
#include "core/data/http/http_client.h"

#include "core/data/http/reply_reader.h"
#include "core/foundation/service_registry.h"
#include "core/foundation/utils/address_policy.h"

#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>

namespace {
// Errors below the content range mean that no complete answer arrived.
bool isTransportError(QNetworkReply::NetworkError error) {
    // NoError is zero and would also lie below the content range, so it is excluded by name.
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

// Qt's error texts may quote the whole address, password value included.
QString withoutAddress(QString text, const HttpRequest& request) {
    // The encoded, readable and password-free renderings can differ, so each is searched for. The
    // bare path comes last: where it begins a longer address, replacing it first would leave the
    // rest, such as a query, behind.
    const QUrl url = request.url();
    const QString loggable = request.loggablePath();
    for (const QString& form :
         {url.toString(QUrl::FullyEncoded), url.toString(), url.toDisplayString(), request.path}) {
        text.replace(form, loggable);
    }
    return withoutPasswordValues(text);
}

// Qt's words for a failure, without the address and the empty detail some of them end in
// ("Decompression failed: ").
QString qtReason(const QString& errorString, const HttpRequest& request) {
    // Trimming first exposes the colon: "Decompression failed: " loses its space here and its
    // colon below.
    QString reason = withoutAddress(errorString, request).trimmed();
    if (reason.endsWith(QLatin1Char(':')))
        reason.chop(1);
    return reason;
}

// A line break would start a header of the sender's choosing; a NUL cuts the value.
std::optional<QByteArray> unsafeHeader(const HttpRequest& request) {
    for (auto it = request.headers.cbegin(); it != request.headers.cend(); ++it) {
        const QByteArray& value = it.value();
        // The name of the first offending header is returned, not its value, so the value stays
        // out of the error message.
        if (value.contains('\r') || value.contains('\n') || value.contains('\0'))
            return it.key();
    }
    return std::nullopt;
}

bool isSuccessStatus(int statusCode) {
    return statusCode >= 200 && statusCode <= 299;
}

// Why the JSON body does not decode; none once the body reader took it or it decoded.
std::optional<QString> readJsonBody(HttpResponse& response, JsonBodyReader* bodyReader) {
    // The reader is asked only for a success status. Other answers are decoded, so that their
    // error can carry the JSON, and so is a body the reader declines by returning false.
    response.bodyTaken =
        bodyReader && isSuccessStatus(response.statusCode) && bodyReader->read(response.body);
    if (response.bodyTaken)
        return std::nullopt;
    QString why;
    response.json = decodeJsonValue(response.body, &why);
    if (!response.json)
        return why;
    return std::nullopt;
}

QString badStatusMessage(const HttpResponse& response) {
    // Without a status text the parentheses are dropped; with one, a 404 reads "The request failed
    // with the status 404 (Not Found)".
    if (response.statusMessage.isEmpty())
        return QStringLiteral("The request failed with the status %1").arg(response.statusCode);
    return QStringLiteral("The request failed with the status %1 (%2)")
        .arg(response.statusCode)
        .arg(response.statusMessage);
}
} // namespace

HttpClient::HttpClient()
    : HttpClient(ServiceRegistry::instance().get<QNetworkAccessManager>()) {}

HttpClient::HttpClient(std::shared_ptr<QNetworkAccessManager> network)
    : m_network(network ? std::move(network) : std::make_shared<QNetworkAccessManager>()) {}

// The flag falls before anything is stopped: a request that resumes from here on checks its own
// share of m_alive and must not touch the client's members.
HttpClient::~HttpClient() {
    *m_alive = false;
    if (m_running.empty())
        return;
    for (ReplyReader* reader : m_running)
        reader->stop(ReplyReader::Stop::Closed);
    // The manager must outlive the aborts just queued, also when this client held it alone.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        // The lambda does nothing when called. Its capture holds a share of the manager until the
        // application's event loop has run the call and dropped it.
        const auto keepUntilAborted = [network = m_network] {};
        QMetaObject::invokeMethod(application, keepUntilAborted, Qt::QueuedConnection);
    }
}

// Reaches only requests prepared from now on, since prepare() copies the headers.
void HttpClient::setHeader(const QByteArray& name, const QByteArray& value) {
    m_options.headers.insert(name, value);
}

void HttpClient::addInterceptor(std::unique_ptr<HttpInterceptor> interceptor) {
    m_interceptors.push_back(std::move(interceptor));
}

// The parameters are taken by value because the coroutine outlives the calling statement;
// references could dangle across the wait.
QCoro::Task<HttpResult> HttpClient::request(HttpMethod method, QString path, JsonBody body,
                                            HttpQuery query,
                                            std::shared_ptr<JsonBodyReader> bodyReader) {
    HttpRequest request = prepare(method, std::move(path), std::move(body), std::move(query));
    // The refusal comes before the request hooks, so for a refused request the interceptors see
    // only onError().
    if (std::optional<HttpError> refused = refusal(request))
        co_return failed(std::move(*refused));
    if (std::optional<HttpError> rejected = runRequestHooks(request))
        co_return failed(std::move(*rejected));

    QNetworkReply* reply = send(request);
    // The reader lives in the coroutine's frame, so its address stays valid while m_running holds
    // the plain pointer. It is listed before the wait, so that close() can reach it.
    ReplyReader reader(*reply, m_options.maximumBodySize, m_options.requestDeadline);
    m_running.push_back(&reader);
    // Held by the request, so that it can tell when it resumes that its client is gone.
    const std::shared_ptr<const bool> clientAlive = m_alive;
    co_await reply;
    // Deletion is deferred because the coroutine may have been resumed from the reply's own
    // signal, and the reply is still read below.
    reply->deleteLater();
    if (!*clientAlive) {
        co_return HttpError{HttpErrorKind::Cancelled, QStringLiteral("The client was destroyed"),
                            std::nullopt, request.loggablePath()};
    }
    // The reader must leave the list before this frame ends, or a later close() would call stop()
    // on a destroyed object.
    std::erase(m_running, &reader);
    HttpResult result = readReply(reader, request, bodyReader.get());
    // Errors from reading are reported here, while afterAnswer() reports its own, so an error
    // passes failed() just once.
    if (!result.isOk())
        co_return failed(result.error());
    co_return afterAnswer(result.response(), request);
}

// Not a coroutine itself: it hands back the task of request(), whose frame owns the moved
// arguments.
QCoro::Task<HttpResult> HttpClient::get(QString path, HttpQuery query,
                                        std::shared_ptr<JsonBodyReader> bodyReader) {
    return request(HttpMethod::Get, std::move(path), {}, std::move(query), std::move(bodyReader));
}

QCoro::Task<HttpResult> HttpClient::post(QString path, JsonBody body, HttpQuery query,
                                         std::shared_ptr<JsonBodyReader> bodyReader) {
    return request(HttpMethod::Post, std::move(path), std::move(body), std::move(query),
                   std::move(bodyReader));
}

QCoro::Task<HttpResult> HttpClient::put(QString path, JsonBody body, HttpQuery query) {
    return request(HttpMethod::Put, std::move(path), std::move(body), std::move(query));
}

QCoro::Task<HttpResult> HttpClient::del(QString path, HttpQuery query) {
    return request(HttpMethod::Delete, std::move(path), {}, std::move(query));
}

void HttpClient::close() {
    // Set before the stops, so a request started in response to one of them is already refused.
    // Nothing resets the flag, so a closed client stays closed.
    m_closed = true;
    for (ReplyReader* reader : m_running)
        reader->stop(ReplyReader::Stop::Closed);
}

// Headers and transfer timeout are copied into the request, so a request hook can change them for
// this call alone.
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
    // Tested first, so a closed client answers with Cancelled even for an address it would refuse.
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
    // The first error ends the loop, and later hooks do not see the request. Its path is
    // overwritten with the loggable form, whatever the hook put there.
    for (const auto& interceptor : m_interceptors) {
        if (std::optional<HttpError> error = interceptor->onRequest(request)) {
            error->path = request.loggablePath();
            return error;
        }
    }
    // Checked after the hooks, since they may add or change headers.
    if (const std::optional<QByteArray> header = unsafeHeader(request)) {
        return HttpError{HttpErrorKind::Rejected,
                         QStringLiteral("Not sent: the header %1 holds a line break or a NUL")
                             .arg(QString::fromLatin1(*header)),
                         std::nullopt, request.loggablePath()};
    }
    return std::nullopt;
}

QNetworkReply* HttpClient::send(const HttpRequest& request) {
    QNetworkRequest networkRequest(request.url());
    for (auto it = request.headers.cbegin(); it != request.headers.cend(); ++it)
        networkRequest.setRawHeader(it.key(), it.value());
    // A redirect therefore comes back with its own 3xx status, which afterAnswer() turns into a
    // bad-response error.
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                QNetworkRequest::ManualRedirectPolicy);
    // HTTP/2 has no status texts, and the status filter reports them.
    networkRequest.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // The manager is shared: a cookie of one call must not ride along on another.
    networkRequest.setAttribute(QNetworkRequest::CookieLoadControlAttribute,
                                QNetworkRequest::Manual);
    networkRequest.setAttribute(QNetworkRequest::CookieSaveControlAttribute,
                                QNetworkRequest::Manual);
    // This limits the silence between bytes; the ReplyReader is given the deadline for the request
    // as a whole.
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
    // Reached only by a value outside the enumerators; it gives the function a result on that path
    // too.
    return m_network->get(networkRequest);
}

HttpResult HttpClient::readReply(ReplyReader& reader, const HttpRequest& request,
                                 JsonBodyReader* bodyReader) const {
    const QNetworkReply& reply = reader.reply();
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The stop reason counts even when a status has arrived, because a reply stopped midway may
    // already have one while its body is incomplete.
    if (reader.stopReason() != ReplyReader::Stop::None || !status.isValid() ||
        isTransportError(reply.error())) {
        return noAnswer(reader, request);
    }
    // A body that does not decode (a broken compression) comes with the status it was sent
    // with: the answer is there, but not what it says.
    if (reply.error() != QNetworkReply::NoError && isSuccessStatus(status.toInt())) {
        // Qt also sets an error for a status such as 404, which is why only success statuses end
        // here; the others go on to be read with their body.
        return HttpError{HttpErrorKind::InvalidAnswer,
                         QStringLiteral("The answer could not be read: %1")
                             .arg(qtReason(reply.errorString(), request)),
                         std::nullopt, request.loggablePath()};
    }

    HttpResponse response;
    response.statusCode = status.toInt();
    response.statusMessage = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    response.headers = reply.rawHeaderPairs();
    response.body = reader.takeBody();
    // An answer without a body skips the decoding, so an empty one declared as JSON is no error.
    if (response.hasBody() && isJsonMediaType(response.header("Content-Type"))) {
        if (const std::optional<QString> why = readJsonBody(response, bodyReader)) {
            // This happens before the status filter, so a 500 whose declared JSON is broken ends
            // as InvalidAnswer, not BadResponse. The response travels along, status included.
            return HttpError{
                HttpErrorKind::InvalidAnswer,
                QStringLiteral("The answer declared as JSON does not decode: %1").arg(*why),
                std::move(response), request.loggablePath()};
        }
    }
    return response;
}

HttpError HttpClient::noAnswer(const ReplyReader& reader, const HttpRequest& request) const {
    const auto error = [&request](HttpErrorKind kind, QString message) {
        return HttpError{kind, std::move(message), std::nullopt, request.loggablePath()};
    };
    // The reader's reason is asked before Qt's error code, since the code alone does not tell a
    // closed client from a passed deadline.
    switch (reader.stopReason()) {
    case ReplyReader::Stop::Closed:
        return error(HttpErrorKind::Cancelled, QStringLiteral("The client was closed"));
    case ReplyReader::Stop::Deadline:
        return error(HttpErrorKind::Timeout,
                     QStringLiteral("The request did not finish within %1 ms")
                         .arg(m_options.requestDeadline.count()));
    case ReplyReader::Stop::TooLarge:
        return error(
            HttpErrorKind::TooLarge,
            QStringLiteral("The answer is larger than %1 bytes").arg(m_options.maximumBodySize));
    case ReplyReader::Stop::None:
        break;
    }
    // Only the silence limit of the request itself aborts a reply that nobody stopped.
    const QNetworkReply& reply = reader.reply();
    // An expired transfer timeout aborts the reply, which Qt can report as a cancelled operation,
    // so both codes count as a timeout.
    if (reply.error() == QNetworkReply::TimeoutError ||
        reply.error() == QNetworkReply::OperationCanceledError) {
        return error(HttpErrorKind::Timeout,
                     QStringLiteral("No answer within %1 ms").arg(request.transferTimeout.count()));
    }
    return error(HttpErrorKind::ConnectionError, withoutAddress(reply.errorString(), request));
}

HttpResult HttpClient::afterAnswer(HttpResponse response, const HttpRequest& request) {
    if (!isSuccessStatus(response.statusCode)) {
        // Built before the response is moved into the error, as it reads the status text from it.
        const QString message = badStatusMessage(response);
        return failed(HttpError{HttpErrorKind::BadResponse, message, std::move(response),
                                request.loggablePath()});
    }
    // The first error ends the loop, but failed() then shows it to the whole list, including the
    // interceptor that raised it.
    for (const auto& interceptor : m_interceptors) {
        if (std::optional<HttpError> error = interceptor->onResponse(response, request)) {
            error->path = request.loggablePath();
            return failed(std::move(*error));
        }
    }
    return response;
}

HttpError HttpClient::failed(HttpError error) {
    // The hooks share one error by reference, so each sees the changes of those before it, and the
    // caller receives the final form.
    for (const auto& interceptor : m_interceptors)
        interceptor->onError(error);
    return error;
}
