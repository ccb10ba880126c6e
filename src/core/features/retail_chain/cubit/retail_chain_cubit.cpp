/*
 * Loads and deletes retail chains through the shared operations of RecordListCubit; clearing only
 * updates the state held here and asks the repository for nothing.
 */
#include "core/features/retail_chain/cubit/retail_chain_cubit.h"

RetailChainCubit::RetailChainCubit(QObject* parent)
    : RecordListCubit(parent) {}

QCoro::Task<bool> RetailChainCubit::getAll() {
    return fetchList(&fetchAll<RetailChainRepository>);
}

QCoro::Task<bool> RetailChainCubit::removeOne(RetailChain retailChain) {
    return deleteRecord(std::move(retailChain));
}

void RetailChainCubit::clearRetailChains() {
    update([](RetailChainState& state) { state.retailChains.clear(); });
}
