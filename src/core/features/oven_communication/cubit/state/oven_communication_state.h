#pragma once

#include "core/data/convertors/ordered_json_object.h"

#include <QString>
#include <QStringList>

#include <optional>

// One transfer to an oven at a time, or one USB-file download.
struct OvenCommunicationState {
    std::optional<QString> errorMessage; // of the current or last transfer
    bool isLoading = false;
    bool isCanceled = false;
    std::optional<QString> connectionError;
    int currentDataIndex = 0; // of the next text of data to send
    QStringList data;         // the payload of the current transfer
    int downloadProgress = 0;
    // Tells answers of the current transfer or download from stale ones.
    int connectionId = 0;
    std::optional<qint64> ovenId; // of the current or last transfer
    QString communicationType;    // "RECIPESET" or "SETTINGS" while a transfer runs

    bool operator==(const OvenCommunicationState&) const = default;

    int lastDataIndex() const { return static_cast<int>(data.size()) - 1; }

    // Leaves out the payload and the download progress; nothing reads it back.
    OrderedJsonObject toJson() const;
};
