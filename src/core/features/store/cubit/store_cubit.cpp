#include "core/features/store/cubit/store_cubit.h"

#include "core/data/repositories/dashboard_export_repository/dashboard_export_repository.h"
#include "core/data/repositories/data_repository_result.h"
#include "core/data/repositories/store_repository/store_repository.h"
#include "core/features/store/utils/dashboard_aggregation.h"
#include "core/foundation/utils/record_list_edits.h"

#include <optional>

namespace {
QCoro::Task<DataRepositoryResult<QList<DashboardExport>>> fetchStatistics() {
    DashboardExportRepository repository;
    co_return co_await repository.getAll();
}

// A stores call that the back-end took, and the statistics reload that followed it.
template <typename Payload>
struct WithStatistics {
    std::optional<Payload> own; // the stores call's payload, when it has one
    DataRepositoryResult<QList<DashboardExport>> statistics;
};

// Both calls run, in this order, whatever the first one gave; the result fails only with the
// stores call, so a failed or unreadable statistics reload never hides the stores.
template <typename Payload, typename OwnCall>
QCoro::Task<DataRepositoryResult<WithStatistics<Payload>>> withStatistics(OwnCall ownCall) {
    const DataRepositoryResult<Payload> own = co_await ownCall();
    auto statistics = co_await fetchStatistics();
    DataRepositoryResult<WithStatistics<Payload>> result{.message = own.message};
    if (own.isSuccess())
        result.data = WithStatistics<Payload>{own.data, std::move(statistics)};
    co_return result;
}

// The reloaded rows, or after a failed reload the previous ones with the failure apart; the
// dashboard data follows the stores in either case.
void takeStatistics(StoreCubitState& state,
                    const DataRepositoryResult<QList<DashboardExport>>& statistics) {
    if (statistics.isSuccess()) {
        state.dashboardExports = statistics.data.value_or(QList<DashboardExport>());
        state.statisticsErrorMessage.reset();
    } else {
        state.statisticsErrorMessage = statistics.message;
    }
    state.dashboardData = dashboard_aggregation::aggregate(state.stores, state.dashboardExports);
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
    return loadList(
        [] { return withStatistics<QList<Store>>([] { return fetchAll<StoreRepository>(); }); },
        [](StoreCubitState& state, WithStatistics<QList<Store>> lists) {
            state.stores = lists.own.value_or(QList<Store>());
            takeStatistics(state, lists.statistics);
        });
}

// Edit changes the store list by the stores call's payload and says whether it could; a
// create or update answered without its store reloads everything instead. The lambdas
// capture by reference only (see RecordListCubit::writeRecord).
template <typename Payload, typename OwnCall, typename Edit>
QCoro::Task<bool> StoreCubit::changeStores(OwnCall ownCall, Edit edit) {
    bool reload = false;
    const bool changed =
        co_await loadList([&ownCall] { return withStatistics<Payload>(ownCall); },
                          [&reload, &edit](StoreCubitState& state, WithStatistics<Payload> change) {
                              if (!edit(state.stores, change.own)) {
                                  reload = true;
                                  return;
                              }
                              takeStatistics(state, change.statistics);
                          });
    if (changed && reload)
        co_await getStores();
    co_return changed;
}

QCoro::Task<bool> StoreCubit::addStore(Store store) {
    return changeStores<Store>(storeCall<&StoreRepository::createOne, Store>(store),
                               [](QList<Store>& stores, const std::optional<Store>& stored) {
                                   if (stored)
                                       stores.append(*stored);
                                   return stored.has_value();
                               });
}

QCoro::Task<bool> StoreCubit::updateStore(Store store) {
    return changeStores<Store>(
        storeCall<&StoreRepository::updateOne, Store>(store),
        [id = store.id](QList<Store>& stores, const std::optional<Store>& stored) {
            if (stored)
                record_list::replaceFirstWithId(stores, id, *stored);
            return stored.has_value();
        });
}

QCoro::Task<bool> StoreCubit::removeStore(Store store) {
    return changeStores<NoData>(
        storeCall<&StoreRepository::deleteOne, NoData>(store),
        [id = store.id](QList<Store>& stores, const std::optional<NoData>&) {
            record_list::removeAllWithId(stores, id);
            return true;
        });
}

void StoreCubit::clearStores() {
    // The login's Back leaves the retail chain these stores were asked for: a load still on its
    // way would offer them under the next chain, so it is dropped, and nothing loads any more.
    dropAnswersOnTheirWay();
    update([](StoreCubitState& state) {
        state.stores.clear();
        state.isLoading = false;
    });
}

void StoreCubit::resetEditing() {
    resetForTheNextUser();
}

DashboardData StoreCubit::aggregateDashboardData(const QList<Store>& stores,
                                                 const QList<DashboardExport>& exports) {
    return dashboard_aggregation::aggregate(stores, exports);
}
