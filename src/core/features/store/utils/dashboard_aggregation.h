#pragma once

#include "core/data/models/dashboard_export/dashboard_export.h"
#include "core/data/models/store/store.h"
#include "core/features/store/cubit/state/dashboard_data.h"

#include <QList>

// The transfer dashboard's entries: per store id in the stores' order, the store and the
// summary of its statistics rows (the first row with the attempts summed and the latest
// success and error dates), or none when no row belongs to it. A later store with the same id
// replaces an earlier one; rows of unlisted stores are left out. Linear in stores plus rows;
// long lists are worked through in pieces side by side.
namespace dashboard_aggregation {

DashboardData aggregate(const QList<Store>& stores, const QList<DashboardExport>& exports);

} // namespace dashboard_aggregation
