#include "features/recipes/cubit/recipe_cubit.h"

RecipeCubit::RecipeCubit(QObject* parent)
    : Cubit(RecipeCubitState{}, parent) {}

void RecipeCubit::resetEditing() {
    emitState(RecipeCubitState{});
}
