#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// An answer of the back-end. Bodies declared as JSON arrive decoded in json; others stay text.
struct HttpResponse {
    int statusCode = 0;
    QString statusMessage;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    std::optional<QJsonValue> json;
    // The request's body reader took the JSON body (JsonBodyReader): json stays none.
    bool bodyTaken = false;

    bool hasBody() const { return !body.isEmpty(); }
    QString text() const { return QString::fromUtf8(body); }
    // The decoded JSON, else the body as a JSON string; none for an empty body or a taken one.
    std::optional<QJsonValue> data() const;
    QByteArray header(const QByteArray& name) const;
    // The body in the developer log: JSON indented by two blanks, "null" without a body;
    // at most a few kilobytes of it, the rest left out with a note of the whole size; its
    // lines without their controls (shownText).
    QString bodyForLog() const;
};

// True for media types such as "application/json", "text/json" and "application/problem+json".
bool isJsonMediaType(const QByteArray& contentType);

// Decodes any JSON value, scalars included; none when the text is not one JSON value.
std::optional<QJsonValue> decodeJsonValue(const QByteArray& text, QString* error = nullptr);
// Compact JSON text of any value, scalars included.
QByteArray encodeJsonValue(const QJsonValue& value);
