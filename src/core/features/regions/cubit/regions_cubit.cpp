#include "features/regions/cubit/regions_cubit.h"

RegionsCubit::RegionsCubit(QObject* parent)
    : Cubit(RegionsState{}, parent) {}

void RegionsCubit::resetEditing() {
    emitState(RegionsState{});
}
