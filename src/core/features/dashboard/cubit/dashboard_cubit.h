#pragma once

// Folder core/features/dashboard: the stores page's editing lock and nothing else; the page's
// stores and statistics are StoreCubit's.

#include "core/features/dashboard/cubit/state/dashboard_state.h"
#include "core/shared/cubit.h"
#include "core/shared/cubit_contracts/editable_feature.h"

class DashboardCubit : public Cubit<DashboardState>, public EditableFeature {
    Q_OBJECT
public:
    explicit DashboardCubit(QObject* parent = nullptr);

    // Flips the editing lock; the permission check is the page's lock handler's.
    void toggleEditing();
    // Locks the page again.
    void resetEditing() override;
};
