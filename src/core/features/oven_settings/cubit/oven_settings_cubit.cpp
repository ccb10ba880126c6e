#include "core/features/oven_settings/cubit/oven_settings_cubit.h"

#include "core/data/repositories/oven_repository/oven_repository.h"

OvenSettingsCubit::OvenSettingsCubit(QObject* parent)
    : Cubit(OvenSettingsCubitState{}, parent) {}

QCoro::Task<> OvenSettingsCubit::getSettings(qint64 ovenId) {
    const quint64 load = ++m_latestLoad;
    setLoading(true);
    OvenRepository repository;
    const auto result = co_await whileAlive(repository.getOvenSettings(ovenId));
    // The user may have moved on to another oven meanwhile: only the latest load counts.
    if (!result || load != m_latestLoad)
        co_return;
    update([&result](OvenSettingsCubitState& state) {
        state.isLoading = false;
        state.oven = result->value;
        state.ovenSettings = result->value ? result->value->ovenSettings : std::nullopt;
        if (!result->ok())
            state.errorMessage = result->error;
    });
}
