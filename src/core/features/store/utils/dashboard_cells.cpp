/*
 * Turns a store's optional summary row into cell values: a status from its two dates, a two-line
 * date text and a count text. The functions share no state, and each has a fixed result for an
 * absent value.
 */
#include "core/features/store/utils/dashboard_cells.h"

namespace dashboard_cells {

TransferStatus transferStatus(const std::optional<DashboardExport>& summary) {
    if (!summary)
        return TransferStatus::NotAvailable;
    const auto& success = summary->lastSuccessfulTransferDate;
    const auto& error = summary->lastErrorTransferDate;
    if (!success && !error)
        return TransferStatus::NotAvailable;
    if (!error)
        return TransferStatus::Ok;
    if (!success)
        return TransferStatus::Error;
    // Microseconds are not compared: an error at 5000 ms and a success 300 microseconds later in
    // that millisecond still give Error.
    return error->dateTime.toMSecsSinceEpoch() < success->dateTime.toMSecsSinceEpoch()
               ? TransferStatus::Ok
               : TransferStatus::Error;
}

QString dateLabel(const std::optional<IsoDateTime>& date) {
    if (!date)
        return QStringLiteral("N/A");
    return date->dateTime.toString(QStringLiteral("yyyy/MM/dd")) + QLatin1Char('\n') +
           date->dateTime.toString(QStringLiteral("HH:mm"));
}

QString count(const std::optional<DashboardExport>& summary,
              std::optional<qint64> DashboardExport::*field) {
    if (!summary || !((*summary).*field))
        return QStringLiteral("0");
    return QString::number(*((*summary).*field));
}

} // namespace dashboard_cells
