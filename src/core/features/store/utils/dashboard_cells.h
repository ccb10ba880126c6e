#pragma once

#include "core/data/models/dashboard_export/dashboard_export.h"

#include <QString>

#include <optional>

// What the stores table shows of a store's summary statistics row.
namespace dashboard_cells {

enum class TransferStatus { NotAvailable, Ok, Error };

// N/A without a row or without either date; OK when only the success is set or the error
// came earlier (whole milliseconds); Error otherwise, also at the same millisecond.
TransferStatus transferStatus(const std::optional<DashboardExport>& summary);

// "yyyy/MM/dd" over "HH:mm" as the back-end's text gave them, without conversion to local
// time; "N/A" for none.
QString dateLabel(const std::optional<IsoDateTime>& date);

// A count of the row, "0" without row or value.
QString count(const std::optional<DashboardExport>& summary,
              std::optional<qint64> DashboardExport::*field);

} // namespace dashboard_cells
