#include "core/features/regions/cubit/regions_cubit.h"

#include "core/data/repositories/region_repository/region_repository.h"

RegionsCubit::RegionsCubit(QObject* parent)
    : Cubit(RegionsState{}, parent) {}

QCoro::Task<> RegionsCubit::getAll() {
    co_await loadList(&fetchAll<RegionRepository>, [](RegionsState& state, QList<Region> regions) {
        state.regions = std::move(regions);
    });
}

void RegionsCubit::resetEditing() {
    emitState(RegionsState{});
}
