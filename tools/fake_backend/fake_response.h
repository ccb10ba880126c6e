#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>

// An answer of the fake back-end, written byte for byte: any status, any status text.
struct FakeResponse {
    int status = 200;
    QByteArray reasonPhrase; // empty: the standard text of the status
    QByteArray contentType;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    int delayMs = 0;

    static FakeResponse json(int status, const QJsonValue& body);
    static FakeResponse raw(int status, QByteArray body,
                            QByteArray contentType = "text/plain; charset=utf-8");
    static FakeResponse empty(int status);

    FakeResponse withReason(QByteArray reason) const;
    FakeResponse withHeader(QByteArray name, QByteArray value) const;
    FakeResponse withDelay(int milliseconds) const;

    // The whole HTTP/1.1 answer: status line, headers and body.
    QByteArray serialize() const;
};
