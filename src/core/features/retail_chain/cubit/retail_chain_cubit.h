#pragma once

#include "core/features/retail_chain/cubit/state/retail_chain_state.h"
#include "core/shared/cubit.h"
#include "core/shared/cubit_contracts/editable_feature.h"

#include <QCoro/QCoroTask>

// The retail chains of the organisation, loaded by the retail chains page, the splash page
// and the login.
class RetailChainCubit : public Cubit<RetailChainState>, public EditableFeature {
    Q_OBJECT
public:
    explicit RetailChainCubit(QObject* parent = nullptr);

    // Replaces the list by the back-end's; a failure keeps the list and sets errorMessage.
    // A success keeps an earlier error.
    QCoro::Task<> getAll();

    // Drops the list and locks the page again.
    void resetEditing() override;
    // Empties the list only; the login's back steps leave the flags and the error as they are.
    void clearRetailChains();
};
