#pragma once

#include <QStringList>

// The payload of a transfer to an oven: the texts sent to the oven one by one, and the
// caller's connection counter handed back unchanged so that a stale answer can be dropped.
struct FileDownloadResult {
    QStringList payload;
    int connectionId = 0;

    bool operator==(const FileDownloadResult&) const = default;
};
