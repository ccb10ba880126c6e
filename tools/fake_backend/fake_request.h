#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// One request as the fake back-end received it, recorded for the tests.
struct FakeRequest {
    QByteArray method;   // "GET", "POST", ...
    QString path;        // below the base path "/api", such as "/Ovens/3"
    QByteArray rawQuery; // percent-encoded as it arrived
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QHash<QString, QString> pathParams; // the "{name}" segments of the matched route

    bool hasHeader(const QByteArray& name) const;
    QByteArray header(const QByteArray& name) const;
    // Decoded the way web servers read forms: "+" is a blank, so only a strictly encoded
    // "+" arrives as "+". None when the parameter is missing.
    std::optional<QString> queryValue(const QString& key) const;
};
