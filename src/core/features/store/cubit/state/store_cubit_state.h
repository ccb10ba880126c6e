#pragma once

#include "core/data/convertors/ordered_json_object.h"
#include "core/data/models/dashboard_export/dashboard_export.h"
#include "core/data/models/store/store.h"
#include "core/data/models/unionizable/unionizable.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// One store's entry of the transfer dashboard: "store" holds the Store, "export" its summary
// statistics row, or none when no row belongs to the store.
using DashboardStoreEntry = QMap<QString, std::optional<Unionizable>>;
// The dashboard entries by store id.
using DashboardData = QMap<qint64, DashboardStoreEntry>;

// The stores the user may see with the transfer statistics of the last load.
struct StoreCubitState {
    std::optional<QString> errorMessage;
    bool isLoading = false;
    QList<Store> stores;
    QList<DashboardExport> dashboardExports;
    DashboardData dashboardData;

    bool operator==(const StoreCubitState&) const = default;

    // The dashboard data is derived from the two lists and is not written.
    OrderedJsonObject toJson() const;
};
