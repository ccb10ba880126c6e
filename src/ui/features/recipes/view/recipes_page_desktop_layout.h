#pragma once

#include "ui/shared/page_slots/recipe_set_slots.h"

#include <QWidget>

class AppScope;
class RecipeContent;
class RecipeList;
class RecipesPageFooter;
class RecipesPageHeader;

// The wide recipe page: the header, the recipe list beside the editor area, the footer.
class RecipesPageDesktopLayout : public QWidget {
    Q_OBJECT
public:
    RecipesPageDesktopLayout(AppScope& scope, const RecipeSetSlots& pageSlots,
                             QWidget* parent = nullptr);

    RecipesPageHeader* header() const { return m_header; }
    RecipeList* list() const { return m_list; }
    RecipeContent* content() const { return m_content; }
    RecipesPageFooter* footer() const { return m_footer; }

private:
    RecipesPageHeader* m_header;
    RecipeList* m_list;
    RecipeContent* m_content;
    RecipesPageFooter* m_footer;
};
