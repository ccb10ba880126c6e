#include "features/oven/cubit/oven_cubit.h"

#include <algorithm>

OvenCubit::OvenCubit(QObject* parent)
    : Cubit(OvenCubitState{}, parent) {}

void OvenCubit::updateCurrentOven(qint64 ovenId) {
    const QList<Oven>& ovens = state().ovens;
    const auto oven = std::find_if(ovens.cbegin(), ovens.cend(),
                                   [ovenId](const Oven& listed) { return listed.id == ovenId; });
    if (oven == ovens.cend())
        return;
    auto next = state();
    next.selectedOven = *oven;
    emitState(std::move(next));
}

void OvenCubit::resetEditing() {
    emitState(OvenCubitState{});
}
