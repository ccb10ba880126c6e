#include "core/features/oven/cubit/oven_cubit.h"

#include "core/data/repositories/oven_repository/oven_repository.h"

#include <algorithm>
#include <iterator>

namespace {
QList<Oven> ovensOfStore(const QList<Oven>& ovens, qint64 storeId) {
    QList<Oven> kept;
    std::copy_if(ovens.cbegin(), ovens.cend(), std::back_inserter(kept),
                 [storeId](const Oven& oven) { return oven.storeId == storeId; });
    std::stable_sort(kept.begin(), kept.end(), [](const Oven& left, const Oven& right) {
        return left.name.toLower() < right.name.toLower();
    });
    return kept;
}
} // namespace

OvenCubit::OvenCubit(QObject* parent)
    : Cubit(OvenCubitState{}, parent) {}

QCoro::Task<std::optional<QList<Oven>>> OvenCubit::getOvens(qint64 storeId) {
    const bool applied = co_await loadList(
        &fetchAll<OvenRepository>, [storeId](OvenCubitState& state, QList<Oven> all) {
            state.ovens = ovensOfStore(all, storeId);
            state.selectedOven =
                state.ovens.isEmpty() ? std::nullopt : std::optional(state.ovens.first());
        });
    co_return applied ? std::optional(state().ovens) : std::nullopt;
}

void OvenCubit::updateCurrentOven(qint64 ovenId) {
    const QList<Oven>& ovens = state().ovens;
    const auto oven = std::find_if(ovens.cbegin(), ovens.cend(),
                                   [ovenId](const Oven& listed) { return listed.id == ovenId; });
    if (oven == ovens.cend())
        return;
    update([&oven](OvenCubitState& state) { state.selectedOven = *oven; });
}

void OvenCubit::resetEditing() {
    emitState(OvenCubitState{});
}
