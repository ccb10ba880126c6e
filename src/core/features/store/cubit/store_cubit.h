#pragma once

#include "features/store/cubit/state/store_cubit_state.h"
#include "shared/cubit.h"

// The stores the logged-in user may see and their transfer statistics. Not reset at log-out:
// the lists stay until the next load or clearStores.
class StoreCubit : public Cubit<StoreCubitState> {
    Q_OBJECT
public:
    explicit StoreCubit(QObject* parent = nullptr);

    // Empties the store list only; the statistics, the dashboard data and the flags stay.
    void clearStores();
};
