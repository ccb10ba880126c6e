#pragma once

#include "features/regions/cubit/state/regions_state.h"
#include "shared/cubit.h"
#include "shared/cubit_contracts/editable_feature.h"

// The regions of the organisation: the regions page, the splash page and the region step of
// the login load them through this holder.
class RegionsCubit : public Cubit<RegionsState>, public EditableFeature {
    Q_OBJECT
public:
    explicit RegionsCubit(QObject* parent = nullptr);

    // Drops the list and locks the page again.
    void resetEditing() override;
};
