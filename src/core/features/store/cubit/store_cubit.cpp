#include "features/store/cubit/store_cubit.h"

StoreCubit::StoreCubit(QObject* parent)
    : Cubit(StoreCubitState{}, parent) {}

void StoreCubit::clearStores() {
    auto next = state();
    next.stores.clear();
    emitState(std::move(next));
}
