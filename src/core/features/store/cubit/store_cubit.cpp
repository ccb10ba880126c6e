#include "core/features/store/cubit/store_cubit.h"

#include "core/data/repositories/dashboard_export_repository/dashboard_export_repository.h"
#include "core/data/repositories/store_repository/store_repository.h"

#include <QDateTime>

#include <optional>

namespace {
// Keeps the date found so far only when it is after the next one, so of two equal moments
// the later row's value wins.
std::optional<QDateTime> latest(const std::optional<QDateTime>& found,
                                const std::optional<QDateTime>& next) {
    if (!next)
        return found;
    return found && *found > *next ? found : next;
}

std::optional<DashboardExport> summaryOf(qint64 storeId, const QList<DashboardExport>& exports) {
    std::optional<DashboardExport> summary;
    qint64 attempts = 0;
    std::optional<QDateTime> lastSuccess;
    std::optional<QDateTime> lastError;
    for (const DashboardExport& row : exports) {
        if (row.storeId != storeId)
            continue;
        if (!summary)
            summary = row;
        attempts += row.numberOfAttempts.value_or(0);
        lastSuccess = latest(lastSuccess, row.lastSuccessfulTransferDate);
        lastError = latest(lastError, row.lastErrorTransferDate);
    }
    if (summary) {
        summary->numberOfAttempts = attempts;
        summary->lastSuccessfulTransferDate = lastSuccess;
        summary->lastErrorTransferDate = lastError;
    }
    return summary;
}
} // namespace

StoreCubit::StoreCubit(QObject* parent)
    : Cubit(StoreCubitState{}, parent) {}

QCoro::Task<> StoreCubit::getStores() {
    setLoading(true);
    StoreRepository storeRepository;
    const auto stores = co_await storeRepository.getAll();
    DashboardExportRepository dashboardExportRepository;
    const auto exports = co_await dashboardExportRepository.getAll();
    setLoading(false);
    auto next = state();
    if (!stores.isSuccess() || !exports.isSuccess()) {
        next.errorMessage = stores.isSuccess() ? exports.message : stores.message;
    } else {
        next.stores = stores.data.value_or(QList<Store>());
        next.dashboardExports = exports.data.value_or(QList<DashboardExport>());
        next.dashboardData = aggregateDashboardData(next.stores, next.dashboardExports);
    }
    emitState(std::move(next));
}

void StoreCubit::clearStores() {
    auto next = state();
    next.stores.clear();
    emitState(std::move(next));
}

DashboardData StoreCubit::aggregateDashboardData(const QList<Store>& stores,
                                                 const QList<DashboardExport>& exports) {
    DashboardData data;
    for (const Store& store : stores) {
        const std::optional<DashboardExport> summary = summaryOf(store.id, exports);
        data.insert(store.id, DashboardStoreEntry{
                                  {QStringLiteral("store"), Unionizable(store)},
                                  {QStringLiteral("export"),
                                   summary ? std::optional<Unionizable>(*summary) : std::nullopt}});
    }
    return data;
}

void StoreCubit::setLoading(bool isLoading) {
    auto next = state();
    next.isLoading = isLoading;
    emitState(std::move(next));
}
