#include "core/features/menu_transfer/cubit/menu_transfer_cubit.h"

MenuTransferCubit::MenuTransferCubit(QObject* parent)
    : Cubit(MenuTransferState{}, parent) {}

void MenuTransferCubit::resetEditing() {
    auto next = state();
    next.isEditingEnabled = false;
    emitState(std::move(next));
}
