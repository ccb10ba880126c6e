#pragma once

#include <QByteArray>
#include <QMap>

#include <chrono>

// Base options of an HttpClient: the headers every request starts with.
// No answer within the transfer timeout ends the request with an error.
struct HttpOptions {
    QMap<QByteArray, QByteArray> headers;
    std::chrono::milliseconds transferTimeout{60000};
};
