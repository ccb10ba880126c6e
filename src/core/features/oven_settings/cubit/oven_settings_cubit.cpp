#include "features/oven_settings/cubit/oven_settings_cubit.h"

#include "data/repositories/oven_repository/oven_repository.h"

OvenSettingsCubit::OvenSettingsCubit(QObject* parent)
    : Cubit(OvenSettingsCubitState{}, parent) {}

QCoro::Task<> OvenSettingsCubit::getSettings(qint64 ovenId) {
    auto loading = state();
    loading.isLoading = true;
    emitState(std::move(loading));
    OvenRepository repository;
    const Outcome<Oven> result = co_await repository.getOvenSettings(ovenId);
    auto next = state();
    next.isLoading = false;
    next.oven = result.value;
    next.ovenSettings = result.value ? result.value->ovenSettings : std::nullopt;
    if (!result.ok())
        next.errorMessage = result.error;
    emitState(std::move(next));
}
