#include "ui/features/recipes/view/recipe_page_actions.h"

namespace RecipePageActions {

QCoro::Task<> download(QWidget*, RecipeCubit&) {
    co_return;
}

QCoro::Task<> filter(QWidget*, RecipeCubit&) {
    co_return;
}

QCoro::Task<> deleteChecked(QWidget*, RecipeCubit&) {
    co_return;
}

QCoro::Task<> upload(QWidget*, RecipeCubit&) {
    co_return;
}

} // namespace RecipePageActions
