#include "core/features/dashboard/cubit/dashboard_cubit.h"

DashboardCubit::DashboardCubit(QObject* parent)
    : Cubit(DashboardState{}, parent) {}

void DashboardCubit::resetEditing() {
    emitState(DashboardState{});
}
