#pragma once

#include "core/features/menu_transfer/cubit/state/menu_transfer_state.h"
#include "core/shared/cubit.h"
#include "core/shared/cubit_contracts/editable_feature.h"

// The history of the menus sent to the back-end, behind the menu transfer page.
class MenuTransferCubit : public Cubit<MenuTransferState>, public EditableFeature {
    Q_OBJECT
public:
    explicit MenuTransferCubit(QObject* parent = nullptr);

    // Only locks the page: the revisions, the tree, the selections and the error survive a
    // log-out.
    void resetEditing() override;
};
