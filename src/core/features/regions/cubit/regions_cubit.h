#pragma once

#include "core/features/regions/cubit/state/regions_state.h"
#include "core/shared/cubit.h"
#include "core/shared/cubit_contracts/editable_feature.h"

#include <QCoro/QCoroTask>

// The regions of the organisation: the regions page, the splash page and the region step of
// the login load them through this holder.
class RegionsCubit : public Cubit<RegionsState>, public EditableFeature {
    Q_OBJECT
public:
    explicit RegionsCubit(QObject* parent = nullptr);

    // Replaces the list by the back-end's; a failure keeps the list and sets errorMessage.
    // A success keeps an earlier error.
    QCoro::Task<> getAll();

    // Drops the list and locks the page again.
    void resetEditing() override;
};
