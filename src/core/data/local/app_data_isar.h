#pragma once

#include <QtGlobal>

#include <optional>

// The stored choices of the login steps; one record from the first start on.
// The selections are 0 when nothing is chosen.
struct AppDataIsar {
    std::optional<qint64> id; // none: the next put gives an automatic id
    bool isTnCAccepted = false;
    qint64 selectedRegionId = 0;
    qint64 selectedRetailChainId = 0;
    qint64 selectedStoreId = 0;

    bool operator==(const AppDataIsar&) const = default;
};
