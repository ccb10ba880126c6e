#include "core/features/store/cubit/store_cubit.h"

#include "core/data/repositories/dashboard_export_repository/dashboard_export_repository.h"
#include "core/data/repositories/data_repository_result.h"
#include "core/data/repositories/store_repository/store_repository.h"
#include "core/features/store/utils/dashboard_aggregation.h"
#include "core/shared/utils/record_list_edits.h"

#include <optional>

namespace {
struct StoreLists {
    QList<Store> stores;
    QList<DashboardExport> exports;
};

QCoro::Task<DataRepositoryResult<QList<DashboardExport>>> fetchStatistics() {
    DashboardExportRepository repository;
    co_return co_await repository.getAll();
}

// Both calls run, in this order, whatever the first one gave; the stores call's error wins.
QCoro::Task<DataRepositoryResult<StoreLists>> fetchStoreLists() {
    StoreRepository storeRepository;
    const auto stores = co_await storeRepository.getAll();
    const auto exports = co_await fetchStatistics();
    DataRepositoryResult<StoreLists> both;
    both.message = stores.isSuccess() ? exports.message : stores.message;
    if (both.isSuccess())
        both.data = StoreLists{stores.data.value_or(QList<Store>()),
                               exports.data.value_or(QList<DashboardExport>())};
    co_return both;
}

// A store call that the back-end took, and the statistics reload that followed it.
struct StoreChange {
    std::optional<Store> stored; // the back-end's store of a create or update
    DataRepositoryResult<QList<DashboardExport>> statistics;
};

std::optional<Store> storedOf(const DataRepositoryResult<Store>& answer) {
    return answer.data;
}
std::optional<Store> storedOf(const DataRepositoryResult<NoData>&) {
    return std::nullopt;
}

template <typename OwnCall>
QCoro::Task<DataRepositoryResult<StoreChange>> withStatistics(OwnCall ownCall) {
    const auto own = co_await ownCall();
    auto statistics = co_await fetchStatistics();
    DataRepositoryResult<StoreChange> result{.message = own.message};
    if (own.isSuccess())
        result.data = StoreChange{storedOf(own), std::move(statistics)};
    co_return result;
}

template <auto Operation, typename Payload>
auto storeCall(Store store) {
    return [store]() -> QCoro::Task<DataRepositoryResult<Payload>> {
        StoreRepository repository;
        co_return co_await (repository.*Operation)(store);
    };
}
} // namespace

StoreCubit::StoreCubit(QObject* parent)
    : Cubit(StoreCubitState{}, parent) {}

QCoro::Task<bool> StoreCubit::getStores() {
    return loadList(&fetchStoreLists, [](StoreCubitState& state, StoreLists lists) {
        state.dashboardData = aggregateDashboardData(lists.stores, lists.exports);
        state.stores = std::move(lists.stores);
        state.dashboardExports = std::move(lists.exports);
        state.statisticsErrorMessage.reset();
    });
}

// Edit changes the store list by the stored store and says whether it could; a create or
// update answered without its store reloads everything instead. The lambdas capture by
// reference only (see RecordListCubit::writeRecord).
template <typename OwnCall, typename Edit>
QCoro::Task<bool> StoreCubit::changeStores(OwnCall ownCall, Edit edit) {
    bool reload = false;
    const bool changed = co_await loadList(
        [&ownCall] { return withStatistics(ownCall); },
        [&reload, &edit](StoreCubitState& state, StoreChange change) {
            if (!edit(state.stores, change.stored)) {
                reload = true;
                return;
            }
            if (change.statistics.isSuccess()) {
                state.dashboardExports = change.statistics.data.value_or(QList<DashboardExport>());
                state.statisticsErrorMessage.reset();
            } else {
                state.statisticsErrorMessage = change.statistics.message;
            }
            state.dashboardData = aggregateDashboardData(state.stores, state.dashboardExports);
        });
    if (changed && reload)
        co_await getStores();
    co_return changed;
}

QCoro::Task<bool> StoreCubit::addStore(Store store) {
    return changeStores(storeCall<&StoreRepository::createOne, Store>(store),
                        [](QList<Store>& stores, const std::optional<Store>& stored) {
                            if (stored)
                                stores.append(*stored);
                            return stored.has_value();
                        });
}

QCoro::Task<bool> StoreCubit::updateStore(Store store) {
    return changeStores(storeCall<&StoreRepository::updateOne, Store>(store),
                        [id = store.id](QList<Store>& stores, const std::optional<Store>& stored) {
                            if (stored)
                                record_list::replaceFirstWithId(stores, id, *stored);
                            return stored.has_value();
                        });
}

QCoro::Task<bool> StoreCubit::removeStore(Store store) {
    return changeStores(storeCall<&StoreRepository::deleteOne, NoData>(store),
                        [id = store.id](QList<Store>& stores, const std::optional<Store>&) {
                            record_list::removeAllWithId(stores, id);
                            return true;
                        });
}

void StoreCubit::clearStores() {
    update([](StoreCubitState& state) { state.stores.clear(); });
}

void StoreCubit::resetEditing() {
    emitState(StoreCubitState{});
}

DashboardData StoreCubit::aggregateDashboardData(const QList<Store>& stores,
                                                 const QList<DashboardExport>& exports) {
    return dashboard_aggregation::aggregate(stores, exports);
}
