#pragma once

#include "ui/shared/page_slots/recipe_set_slots.h"

#include <QWidget>

class AppScope;
class RecipesView;

// The route target of "recipes": the recipe editor. It loads nothing when opened; it shows
// what the recipe holder has, which the Download button refreshes from the back-end.
class RecipesPage : public QWidget {
    Q_OBJECT
public:
    explicit RecipesPage(AppScope& scope, const RecipeSetSlots& pageSlots = {},
                         QWidget* parent = nullptr);

    RecipesView* view() const { return m_view; }

private:
    RecipesView* m_view;
};
