#pragma once

#include "core/data/repositories/region_repository/region_repository.h"
#include "core/features/regions/cubit/state/regions_state.h"
#include "core/shared/cubit_contracts/record_list_cubit.h"

#include <QCoro/QCoroTask>

// The regions of the organisation: the regions page, the splash page and the region step of
// the login load them through this holder; the page adds, changes and deletes them.
class RegionsCubit
    : public RecordListCubit<RegionsState, RegionRepository, &RegionsState::regions> {
    Q_OBJECT
public:
    explicit RegionsCubit(QObject* parent = nullptr);

    // Replaces the list by the back-end's; a failure keeps the list and sets errorMessage.
    QCoro::Task<bool> getAll();
    QCoro::Task<bool> removeOne(Region region);

protected:
    QCoro::Task<bool> reloadList() override { return getAll(); }
};
