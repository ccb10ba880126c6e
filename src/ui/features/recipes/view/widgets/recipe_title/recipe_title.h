#pragma once

#include "core/data/models/recipe/recipe.h"

#include <QWidget>

class RecipeCubit;

// Edits what the oven shows as the recipe's title.
class RecipeTitle : public QWidget {
    Q_OBJECT
public:
    RecipeTitle(RecipeCubit& cubit, QWidget* parent = nullptr);

    void setInputs(const Recipe& recipe, bool isEditingEnabled);

private:
    RecipeCubit& m_cubit;
    Recipe m_recipe;
    bool m_isEditingEnabled = false;
};
