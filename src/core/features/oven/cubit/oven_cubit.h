#pragma once

#include "features/oven/cubit/state/oven_cubit_state.h"
#include "shared/cubit.h"
#include "shared/cubit_contracts/editable_feature.h"

// The ovens of the user's store and the current oven.
class OvenCubit : public Cubit<OvenCubitState>, public EditableFeature {
    Q_OBJECT
public:
    explicit OvenCubit(QObject* parent = nullptr);

    // Makes the first listed oven with that id the current oven; the list, the error and the
    // loading flag stay. An id that no listed oven has leaves the current oven as it is.
    void updateCurrentOven(qint64 ovenId);
    // No ovens, no current oven, no error.
    void resetEditing() override;
};
