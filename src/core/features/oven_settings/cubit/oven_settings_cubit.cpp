#include "features/oven_settings/cubit/oven_settings_cubit.h"

OvenSettingsCubit::OvenSettingsCubit(QObject* parent)
    : Cubit(OvenSettingsCubitState{}, parent) {}
