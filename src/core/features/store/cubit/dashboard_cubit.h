#pragma once

#include "core/features/store/cubit/state/dashboard_state.h"
#include "core/shared/cubit.h"
#include "core/shared/cubit_contracts/editable_feature.h"

// The editing lock of the stores page.
class DashboardCubit : public Cubit<DashboardState>, public EditableFeature {
    Q_OBJECT
public:
    explicit DashboardCubit(QObject* parent = nullptr);

    // Flips the editing lock; the permission check is the page's lock handler's.
    void toggleEditing();
    // Locks the page again.
    void resetEditing() override;
};
