#pragma once

#include "core/shared/cubit.h"
#include "core/shared/cubit_contracts/editable_feature.h"

// A page holder that keeps nothing but the page's editing lock; each page derives its own
// class so that the holders stay apart by type and by name.
template <typename State>
class EditingLockCubit : public Cubit<State>, public EditableFeature {
public:
    explicit EditingLockCubit(QObject* parent = nullptr)
        : Cubit<State>(State{}, parent) {}

    // Flips the editing lock; the permission check is the page's lock handler's.
    void toggleEditing() {
        this->update([](State& state) { state.isEditingEnabled = !state.isEditingEnabled; });
    }
    // Locks the page again.
    void resetEditing() override { this->emitState(State{}); }
};
