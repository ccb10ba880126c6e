#include "core/features/menu_transfer/cubit/menu_transfer_cubit.h"

MenuTransferCubit::MenuTransferCubit(QObject* parent)
    : Cubit(MenuTransferState{}, parent) {}

void MenuTransferCubit::resetEditing() {
    update([](MenuTransferState& state) { state.isEditingEnabled = false; });
}
