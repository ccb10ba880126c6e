#pragma once

#include "ui/shared/page_slots/recipe_set_slots.h"

#include <functional>

class QWidget;

// What the menu editor places from other features; the route table hands it in.
struct CategoryPageSlots {
    // "Send to Oven" and "File Save" in the footer, the file import above the recipe list.
    RecipeSetSlots recipeSet;
    // "Create new" of the desktop header: a new recipe in the recipe editor, started from
    // the header; without it the button does nothing.
    std::function<void(QWidget* context)> createNewRecipe;
};
