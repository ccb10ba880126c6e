/*
 * Loads and deletes regions through the shared list operations of RecordListCubit, with
 * RegionRepository as the source.
 */
#include "core/features/regions/cubit/regions_cubit.h"

RegionsCubit::RegionsCubit(QObject* parent)
    : RecordListCubit(parent) {}

QCoro::Task<bool> RegionsCubit::getAll() {
    return fetchList(&fetchAll<RegionRepository>);
}

QCoro::Task<bool> RegionsCubit::removeOne(Region region) {
    return deleteRecord(std::move(region));
}
