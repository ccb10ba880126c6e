#pragma once

#include "core/data/convertors/ordered_json_object.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class OvenRepository;

// One transfer to an oven at a time, or one USB-file download.
struct OvenCommunicationState {
    std::optional<QString> errorMessage; // of the current or last transfer or download
    bool isLoading = false;
    bool isCanceled = false;
    std::optional<QString> connectionError;
    int currentDataIndex = 0; // of the next text of data to send
    QStringList data;         // the payload of the current transfer
    int downloadProgress = 0;
    // Never set: every back-end call builds a repository of its own.
    std::shared_ptr<const OvenRepository> ovenRepository;
    // Tells answers of the current transfer or download from stale ones.
    int connectionId = 0;
    std::optional<qint64> ovenId; // of the current or last transfer
    QString communicationType;    // "RECIPESET" or "SETTINGS" while a transfer runs

    bool operator==(const OvenCommunicationState&) const = default;

    int lastDataIndex() const { return static_cast<int>(data.size()) - 1; }
    // The share of the texts sent, with one decimal and "%" ("37.5%" for 3 of 8); empty
    // while there are no texts.
    QString progressFigure() const;

    // Leaves out the payload, the download progress and the repository; nothing reads it back.
    OrderedJsonObject toJson() const;
};
