#pragma once

#include <functional>

class QWidget;

// The oven-link buttons that the recipe page places: sending the recipe set to the oven and
// exporting the recipes to a file in the footer, importing recipes from a file in the
// header (on mobile in the row under it). The page keeps their places; the application
// hands in how each is built, and a place without a factory stays empty.
struct RecipePageSlots {
    using Factory = std::function<QWidget*(QWidget* parent)>;

    Factory sendRecipeSet;
    Factory exportRecipesFile;
    Factory importRecipesFile;

    // The factory's widget, or nullptr without a factory.
    static QWidget* build(const Factory& factory, QWidget* parent) {
        return factory ? factory(parent) : nullptr;
    }
};
