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
    setLoading(true);
    OvenRepository repository;
    const auto result = co_await repository.getAll();
    setLoading(false);
    auto next = state();
    if (!result.isSuccess()) {
        next.errorMessage = result.message;
        emitState(std::move(next));
        co_return std::nullopt;
    }
    const QList<Oven> ovens = ovensOfStore(result.data.value_or(QList<Oven>()), storeId);
    next.ovens = ovens;
    next.selectedOven = ovens.isEmpty() ? std::nullopt : std::optional(ovens.first());
    emitState(std::move(next));
    co_return ovens;
}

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

void OvenCubit::setLoading(bool isLoading) {
    auto next = state();
    next.isLoading = isLoading;
    emitState(std::move(next));
}
