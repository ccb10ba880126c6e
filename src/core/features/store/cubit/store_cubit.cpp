#include "core/features/store/cubit/store_cubit.h"

#include "core/data/repositories/dashboard_export_repository/dashboard_export_repository.h"
#include "core/data/repositories/data_repository_result.h"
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

struct StoreLists {
    QList<Store> stores;
    QList<DashboardExport> exports;
};

// Both calls run, in this order, whatever the first one gave; the stores call's error wins.
QCoro::Task<DataRepositoryResult<StoreLists>> fetchStoreLists() {
    StoreRepository storeRepository;
    const auto stores = co_await storeRepository.getAll();
    DashboardExportRepository dashboardExportRepository;
    const auto exports = co_await dashboardExportRepository.getAll();
    DataRepositoryResult<StoreLists> both;
    both.message = stores.isSuccess() ? exports.message : stores.message;
    if (both.isSuccess()) {
        both.data = StoreLists{};
        both.data->stores = stores.data.value_or(QList<Store>());
        both.data->exports = exports.data.value_or(QList<DashboardExport>());
    }
    co_return both;
}
} // namespace

StoreCubit::StoreCubit(QObject* parent)
    : Cubit(StoreCubitState{}, parent) {}

QCoro::Task<> StoreCubit::getStores() {
    co_await loadList(&fetchStoreLists, [](StoreCubitState& state, StoreLists lists) {
        state.dashboardData = aggregateDashboardData(lists.stores, lists.exports);
        state.stores = std::move(lists.stores);
        state.dashboardExports = std::move(lists.exports);
    });
}

void StoreCubit::clearStores() {
    update([](StoreCubitState& state) { state.stores.clear(); });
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
