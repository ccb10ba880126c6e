#pragma once

#include "ui/shared/page_slots/recipe_set_slots.h"

#include <QWidget>

class AppScope;
class QLabel;
class QPushButton;
class QStackedLayout;
class RecipeContent;
class RecipeCubit;
class RecipeList;
class RecipesPageFooter;
class RecipesPageHeader;
class StyledOutlinedIconButton;

// The narrow recipe page: the header; the "Recipe List" breadcrumb with the selected
// recipe's label; while none is selected the row of "Create new", the file import and
// "Download" above the list; while one is selected its editor area; the footer.
class RecipesPageMobileLayout : public QWidget {
    Q_OBJECT
public:
    RecipesPageMobileLayout(AppScope& scope, const RecipeSetSlots& pageSlots,
                            QWidget* parent = nullptr);

    RecipesPageHeader* header() const { return m_header; }
    QPushButton* breadcrumbButton() const { return m_breadcrumb; }
    QLabel* breadcrumbLabel() const { return m_selectedLabel; }
    QWidget* actionsRow() const { return m_actions; }
    StyledOutlinedIconButton* createButton() const { return m_create; }
    StyledOutlinedIconButton* downloadButton() const { return m_download; }
    RecipeList* list() const { return m_list; }
    RecipeContent* content() const { return m_content; }
    RecipesPageFooter* footer() const { return m_footer; }
    bool showsContent() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* createBreadcrumb();
    QWidget* createActions(const RecipeSetSlots& pageSlots);
    void render();

    RecipeCubit& m_cubit;
    RecipesPageHeader* m_header;
    QPushButton* m_breadcrumb = nullptr;
    QLabel* m_selectedLabel = nullptr;
    QWidget* m_actions = nullptr;
    StyledOutlinedIconButton* m_create = nullptr;
    StyledOutlinedIconButton* m_download = nullptr;
    QStackedLayout* m_body;
    RecipeList* m_list;
    RecipeContent* m_content;
    RecipesPageFooter* m_footer;
};
