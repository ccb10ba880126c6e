#include "core/features/retail_chain/cubit/retail_chain_cubit.h"

#include "core/data/repositories/retail_chain_repository/retail_chain_repository.h"

RetailChainCubit::RetailChainCubit(QObject* parent)
    : Cubit(RetailChainState{}, parent) {}

QCoro::Task<> RetailChainCubit::getAll() {
    setLoading(true);
    RetailChainRepository repository;
    const auto result = co_await repository.getAll();
    setLoading(false);
    auto next = state();
    if (result.isSuccess())
        next.retailChains = result.data.value_or(QList<RetailChain>());
    else
        next.errorMessage = result.message;
    emitState(std::move(next));
}

void RetailChainCubit::resetEditing() {
    emitState(RetailChainState{});
}

void RetailChainCubit::clearRetailChains() {
    auto next = state();
    next.retailChains.clear();
    emitState(std::move(next));
}

void RetailChainCubit::setLoading(bool isLoading) {
    auto next = state();
    next.isLoading = isLoading;
    emitState(std::move(next));
}
