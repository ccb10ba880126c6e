#pragma once

// Folder core/features/store: the stores and the statistics the stores page sums up per store;
// the page's editing lock is core/features/dashboard's.

#include "core/data/models/dashboard_export/dashboard_export.h"
#include "core/data/models/store/store.h"
#include "core/features/store/cubit/state/store_cubit_state.h"
#include "core/shared/cubit.h"
#include "core/shared/cubit_contracts/editable_feature.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <optional>

// The stores the logged-in user may see and their transfer statistics. Every operation sets
// the loading flag around its calls, keeps an earlier error on success and completes with
// true on success. Reset for the next user at log-out, like the other editable holders.
class StoreCubit : public Cubit<StoreCubitState>, public EditableFeature {
    Q_OBJECT
public:
    explicit StoreCubit(QObject* parent = nullptr);

    // Reloads the stores and then the statistics rows, and rebuilds the dashboard data. A
    // failed stores call sets errorMessage and keeps everything else. The stores stand on
    // their own: when only the statistics fail (no answer, or a row that does not read), the
    // list is replaced all the same and the failure goes to statisticsErrorMessage, with the
    // dashboard data built on the previous rows.
    QCoro::Task<bool> getStores();

    // A store change is done once the back-end took it: the list changes even when the
    // statistics reload that always follows fails, which is kept apart as in getStores. A
    // refused change sets errorMessage and keeps everything else.
    QCoro::Task<bool> addStore(Store store);
    QCoro::Task<bool> updateStore(Store store);
    QCoro::Task<bool> removeStore(Store store);

    // Empties the store list; the statistics, the dashboard data and the error stay. Loads
    // still on their way are dropped, so nothing is loading afterwards.
    void clearStores();
    // The initial state; answers still on their way are dropped.
    void resetEditing() override;

    // Per store id in the stores' order, the store and the summary of its statistics rows
    // (attempts summed, latest success and error dates), or none when no row belongs to it.
    // A later store with the same id replaces an earlier one. Linear in stores plus rows.
    static DashboardData aggregateDashboardData(const QList<Store>& stores,
                                                const QList<DashboardExport>& exports);

private:
    template <typename Payload, typename OwnCall, typename Edit>
    QCoro::Task<bool> changeStores(OwnCall ownCall, Edit edit);
};
