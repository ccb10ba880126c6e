#pragma once

#include "core/data/convertors/ordered_json_object.h"
#include "core/data/models/dashboard_export/dashboard_export.h"
#include "core/data/models/store/store.h"
#include "core/features/store/cubit/state/dashboard_data.h"

#include <QList>
#include <QString>

#include <optional>

// The stores the user may see with the transfer statistics of the last load.
struct StoreCubitState {
    std::optional<QString> errorMessage; // of the last failed operation; a success keeps it
    bool isLoading = false;
    QList<Store> stores;
    QList<DashboardExport> dashboardExports;
    DashboardData dashboardData;
    // Of a statistics reload that failed while the stores call went through; none once the
    // statistics were reloaded again.
    std::optional<QString> statisticsErrorMessage;

    bool operator==(const StoreCubitState&) const = default;

    // The dashboard data is derived from the two lists and is not written.
    OrderedJsonObject toJson() const;
};
