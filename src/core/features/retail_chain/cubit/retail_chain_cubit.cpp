#include "core/features/retail_chain/cubit/retail_chain_cubit.h"

#include "core/data/repositories/retail_chain_repository/retail_chain_repository.h"

RetailChainCubit::RetailChainCubit(QObject* parent)
    : Cubit(RetailChainState{}, parent) {}

QCoro::Task<> RetailChainCubit::getAll() {
    co_await loadList(&fetchAll<RetailChainRepository>,
                      [](RetailChainState& state, QList<RetailChain> retailChains) {
                          state.retailChains = std::move(retailChains);
                      });
}

void RetailChainCubit::resetEditing() {
    emitState(RetailChainState{});
}

void RetailChainCubit::clearRetailChains() {
    update([](RetailChainState& state) { state.retailChains.clear(); });
}
