#include "core/features/oven_settings/cubit/oven_settings_cubit.h"

#include "core/data/repositories/oven_repository/oven_repository.h"

#include <QPointer>

OvenSettingsCubit::OvenSettingsCubit(QObject* parent)
    : Cubit(OvenSettingsCubitState{}, parent) {}

QCoro::Task<> OvenSettingsCubit::getSettings(qint64 ovenId) {
    const quint64 load = ++m_latestLoad;
    auto loading = state();
    loading.isLoading = true;
    emitState(std::move(loading));
    QPointer<OvenSettingsCubit> self(this);
    OvenRepository repository;
    const Outcome<Oven> result = co_await repository.getOvenSettings(ovenId);
    // The user may have moved on to another oven meanwhile: only the latest load counts.
    if (!self || load != m_latestLoad)
        co_return;
    auto next = state();
    next.isLoading = false;
    next.oven = result.value;
    next.ovenSettings = result.value ? result.value->ovenSettings : std::nullopt;
    if (!result.ok())
        next.errorMessage = result.error;
    emitState(std::move(next));
}
