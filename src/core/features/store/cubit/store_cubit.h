#pragma once

#include "core/features/store/cubit/state/store_cubit_state.h"
#include "core/shared/cubit.h"

#include <QCoro/QCoroTask>
#include <QList>

// The stores the logged-in user may see and their transfer statistics. Not reset at log-out:
// the lists stay until the next load or clearStores.
class StoreCubit : public Cubit<StoreCubitState> {
    Q_OBJECT
public:
    explicit StoreCubit(QObject* parent = nullptr);

    // Reloads the stores and then the statistics rows, and rebuilds the dashboard data. When
    // either call fails, errorMessage takes the stores call's error first, else the
    // statistics call's, and the lists and the dashboard data stay.
    QCoro::Task<> getStores();
    // Empties the store list only; the statistics, the dashboard data and the flags stay.
    void clearStores();

    // Per store id, the store and the summary of its statistics rows (attempts summed,
    // latest success and error dates), or none when no row belongs to it. A later store with
    // the same id replaces an earlier one.
    static DashboardData aggregateDashboardData(const QList<Store>& stores,
                                                const QList<DashboardExport>& exports);
};
