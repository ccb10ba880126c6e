#pragma once

#include <QList>

#include <functional>

class QWidget;

// The buttons of other features that the pages working on the recipe set place: sending
// the recipe set to the oven, exporting the recipes to a file, importing recipes from a
// file. The page keeps their places; the route table hands in how each is built, and a
// place without a factory stays empty.
struct RecipeSetSlots {
    using Factory = std::function<QWidget*(QWidget* parent)>;

    Factory sendRecipeSet;
    Factory exportRecipesFile;
    Factory importRecipesFile;

    // The factory's widget, or nullptr without a factory.
    static QWidget* build(const Factory& factory, QWidget* parent) {
        return factory ? factory(parent) : nullptr;
    }
    // The footer's send and export buttons in that order; those without a factory stay out.
    QList<QWidget*> buildFooterButtons(QWidget* parent) const {
        QList<QWidget*> buttons;
        for (const Factory* factory : {&sendRecipeSet, &exportRecipesFile}) {
            if (QWidget* button = build(*factory, parent))
                buttons.append(button);
        }
        return buttons;
    }
};
