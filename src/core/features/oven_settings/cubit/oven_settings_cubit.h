#pragma once

#include "features/oven_settings/cubit/state/oven_settings_cubit_state.h"
#include "shared/cubit.h"

// The settings of the oven the settings page shows. Not reset at log-out: the page loads the
// current oven's settings whenever it opens.
class OvenSettingsCubit : public Cubit<OvenSettingsCubitState> {
    Q_OBJECT
public:
    explicit OvenSettingsCubit(QObject* parent = nullptr);
};
