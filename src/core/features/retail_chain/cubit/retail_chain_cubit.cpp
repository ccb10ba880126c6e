#include "features/retail_chain/cubit/retail_chain_cubit.h"

RetailChainCubit::RetailChainCubit(QObject* parent)
    : Cubit(RetailChainState{}, parent) {}

void RetailChainCubit::resetEditing() {
    emitState(RetailChainState{});
}

void RetailChainCubit::clearRetailChains() {
    auto next = state();
    next.retailChains.clear();
    emitState(std::move(next));
}
