#pragma once

#include "core/data/http/http_method.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QUrl>

#include <chrono>

// Query parameters given apart from the address; the client encodes and appends them.
using HttpQuery = QList<QPair<QString, QString>>;

// One request as the interceptors see it before it is sent.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    QString path; // the complete address as the caller passed it
    HttpQuery query;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body; // JSON text; empty for none
    std::chrono::milliseconds transferTimeout{60000};

    // The address to send: path with the separate query parameters strictly percent-encoded.
    QUrl url() const;
    // The path for log lines and error texts: the value of a "password" parameter is left out.
    QString loggablePath() const;
};

// Leaves out the value of every "password" query parameter in a text that quotes an address.
QString withoutPasswordValues(const QString& text);
