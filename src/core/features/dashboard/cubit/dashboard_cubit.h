#pragma once

// Folder core/features/dashboard: the stores page's editing lock and nothing else; the page's
// stores and statistics are StoreCubit's.

#include "core/features/dashboard/cubit/state/dashboard_state.h"
#include "core/shared/cubit_contracts/editing_lock_cubit.h"

class DashboardCubit : public EditingLockCubit<DashboardState> {
    Q_OBJECT
public:
    using EditingLockCubit::EditingLockCubit;
};
