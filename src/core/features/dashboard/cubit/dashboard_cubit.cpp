/*
 * Flips the editing flag within the current state, or replaces the whole state with a
 * default-constructed one.
 */
#include "core/features/dashboard/cubit/dashboard_cubit.h"

DashboardCubit::DashboardCubit(QObject* parent)
    : Cubit(DashboardState{}, parent) {}

void DashboardCubit::toggleEditing() {
    update([](DashboardState& state) { state.isEditingEnabled = !state.isEditingEnabled; });
}

void DashboardCubit::resetEditing() {
    emitState(DashboardState{});
}
