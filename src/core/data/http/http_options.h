#pragma once

#include <QByteArray>
#include <QMap>
#include <QtGlobal>

#include <chrono>

// Base options of an HttpClient: the headers every request starts with and the limits that
// keep a slow or hostile server from holding a request, or the memory, for ever.
struct HttpOptions {
    static constexpr qint64 defaultMaximumBodySize = qint64(256) * 1024 * 1024;

    QMap<QByteArray, QByteArray> headers;
    // Silence limit: no byte within it ends the request; it restarts with every byte.
    std::chrono::milliseconds transferTimeout{60000};
    // The whole request, however steadily its answer trickles in.
    std::chrono::milliseconds requestDeadline{300000};
    // A larger answer is refused, whether it declares its length or not.
    qint64 maximumBodySize = defaultMaximumBodySize;
};
