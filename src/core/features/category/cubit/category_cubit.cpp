#include "core/features/category/cubit/category_cubit.h"

CategoryCubit::CategoryCubit(QObject* parent)
    : Cubit(CategoryCubitState{}, parent) {}

void CategoryCubit::resetEditing() {
    emitState(CategoryCubitState{});
}
