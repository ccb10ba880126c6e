#pragma once

#include "features/recipes/cubit/state/recipe_cubit_state.h"
#include "shared/cubit.h"
#include "shared/cubit_contracts/editable_feature.h"

// The recipe editor's holder for the whole run.
class RecipeCubit : public Cubit<RecipeCubitState>, public EditableFeature {
    Q_OBJECT
public:
    explicit RecipeCubit(QObject* parent = nullptr);

    // Back to an empty recipe list: selection, checks, filter and local changes are dropped.
    void resetEditing() override;
};
