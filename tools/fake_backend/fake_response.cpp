/*
 * Builds answers and turns them into the bytes of an HTTP message. json(), raw() and empty()
 * create an answer, and the "with" methods each return a changed copy, so calls can be chained
 * while the original stays as it was. serialize() then adds the status line and the length, and
 * leaves the body out where the status does not allow one.
 */
#include "fake_response.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
QByteArray standardReason(int status) {
    static const QHash<int, QByteArray> reasons{
        {200, "OK"},
        {201, "Created"},
        {202, "Accepted"},
        {203, "Non-Authoritative Information"},
        {204, "No Content"},
        {205, "Reset Content"},
        {206, "Partial Content"},
        {301, "Moved Permanently"},
        {302, "Found"},
        {303, "See Other"},
        {307, "Temporary Redirect"},
        {308, "Permanent Redirect"},
        {400, "Bad Request"},
        {401, "Unauthorized"},
        {403, "Forbidden"},
        {404, "Not Found"},
        {405, "Method Not Allowed"},
        {409, "Conflict"},
        {422, "Unprocessable Entity"},
        {500, "Internal Server Error"},
        {502, "Bad Gateway"},
        {503, "Service Unavailable"},
    };
    // A status missing from the table can still be sent; it reads "Unknown" unless withReason()
    // supplies a text.
    return reasons.value(status, "Unknown");
}

bool mayHaveBody(int status) {
    // Answers with 1xx, 204 and 304 end at the blank line after the headers. A client would take
    // further bytes for the start of the next answer.
    return status >= 200 && status != 204 && status != 304;
}

QByteArray encoded(const QJsonValue& value) {
    // QJsonDocument takes only an array or an object at the top, so the value is wrapped in an
    // array and the two brackets are cut off again: 5 becomes "[5]", and mid(1, 1) leaves "5".
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}
} // namespace

FakeResponse FakeResponse::json(int status, const QJsonValue& body) {
    return raw(status, encoded(body), "application/json; charset=utf-8");
}

FakeResponse FakeResponse::raw(int status, QByteArray body, QByteArray contentType) {
    FakeResponse response;
    response.status = status;
    response.body = std::move(body);
    response.contentType = std::move(contentType);
    return response;
}

FakeResponse FakeResponse::empty(int status) {
    FakeResponse response;
    response.status = status;
    return response;
}

FakeResponse FakeResponse::withReason(QByteArray reason) const {
    FakeResponse response = *this;
    response.reasonPhrase = std::move(reason);
    return response;
}

FakeResponse FakeResponse::withHeader(QByteArray name, QByteArray value) const {
    FakeResponse response = *this;
    response.headers.append({std::move(name), std::move(value)});
    return response;
}

FakeResponse FakeResponse::withDelay(int milliseconds) const {
    FakeResponse response = *this;
    response.delayMs = milliseconds;
    return response;
}

QByteArray FakeResponse::serialize() const {
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' +
                     (reasonPhrase.isEmpty() ? standardReason(status) : reasonPhrase) + "\r\n";
    if (!contentType.isEmpty())
        out += "Content-Type: " + contentType + "\r\n";
    // Headers are written as they were added, without merging: the same name given twice makes two
    // lines.
    for (const auto& [name, value] : headers)
        out += name + ": " + value + "\r\n";
    const bool withBody = mayHaveBody(status);
    // Sent for an empty body too: on a connection that stays open, a length of 0 tells the client
    // that the answer is complete.
    if (withBody)
        out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += "\r\n";
    if (withBody)
        out += body;
    return out;
}
