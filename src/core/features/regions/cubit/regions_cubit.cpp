#include "core/features/regions/cubit/regions_cubit.h"

#include "core/data/repositories/region_repository/region_repository.h"

RegionsCubit::RegionsCubit(QObject* parent)
    : Cubit(RegionsState{}, parent) {}

QCoro::Task<> RegionsCubit::getAll() {
    setLoading(true);
    RegionRepository repository;
    const auto result = co_await repository.getAll();
    setLoading(false);
    auto next = state();
    if (result.isSuccess())
        next.regions = result.data.value_or(QList<Region>());
    else
        next.errorMessage = result.message;
    emitState(std::move(next));
}

void RegionsCubit::resetEditing() {
    emitState(RegionsState{});
}

void RegionsCubit::setLoading(bool isLoading) {
    auto next = state();
    next.isLoading = isLoading;
    emitState(std::move(next));
}
