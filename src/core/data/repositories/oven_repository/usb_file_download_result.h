#pragma once

#include <QString>

// A USB file of an oven as the back-end sends it, and the caller's connection counter.
struct UsbFileDownloadResult {
    QString fileContent; // the answer's body unchanged; "" without a body
    int connectionId = 0;

    bool operator==(const UsbFileDownloadResult&) const = default;
};
