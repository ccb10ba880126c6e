#pragma once

#include "core/data/repositories/retail_chain_repository/retail_chain_repository.h"
#include "core/features/retail_chain/cubit/state/retail_chain_state.h"
#include "core/shared/cubit_contracts/record_list_cubit.h"

#include <QCoro/QCoroTask>

// The retail chains of the organisation, loaded by the retail chains page, the splash page
// and the login; the page adds, changes and deletes them.
class RetailChainCubit : public RecordListCubit<RetailChainState, RetailChainRepository,
                                                &RetailChainState::retailChains> {
    Q_OBJECT
public:
    explicit RetailChainCubit(QObject* parent = nullptr);

    // Replaces the list by the back-end's; a failure keeps the list and sets errorMessage.
    QCoro::Task<bool> getAll();
    QCoro::Task<bool> removeOne(RetailChain retailChain);
    // Empties the list only; the login's back steps leave the flags and the error as they are.
    void clearRetailChains();

protected:
    QCoro::Task<bool> reloadList() override { return getAll(); }
};
