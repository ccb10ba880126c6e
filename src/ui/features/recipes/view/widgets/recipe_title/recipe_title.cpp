#include "ui/features/recipes/view/widgets/recipe_title/recipe_title.h"

RecipeTitle::RecipeTitle(RecipeCubit& cubit, QWidget* parent)
    : QWidget(parent)
    , m_cubit(cubit) {}

void RecipeTitle::setInputs(const Recipe& recipe, bool isEditingEnabled) {
    m_recipe = recipe;
    m_isEditingEnabled = isEditingEnabled;
}
