#pragma once

#include "core/features/category/cubit/state/category_cubit_state.h"
#include "core/shared/cubit.h"
#include "core/shared/cubit_contracts/editable_feature.h"

// The menu editor's holder for the whole run.
class CategoryCubit : public Cubit<CategoryCubitState>, public EditableFeature {
    Q_OBJECT
public:
    explicit CategoryCubit(QObject* parent = nullptr);

    // Both hierarchies emptied, editing locked, no action and no error.
    void resetEditing() override;
};
