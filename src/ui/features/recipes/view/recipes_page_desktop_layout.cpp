/*
 * Assembles the wide recipe page once, in its constructor, and has no state handling of its own.
 * The list and the editor area share one recipe cubit, so a selection reaches the editor through
 * the cubit and not through this class. The false passed to each part picks its wide form. List
 * and editor sit side by side in a body widget, which the scaffold places between header and
 * footer.
 */
#include "ui/features/recipes/view/recipes_page_desktop_layout.h"

#include "core/app/app_scope.h"
#include "ui/features/recipes/view/widgets/recipe_content/recipe_content.h"
#include "ui/features/recipes/view/widgets/recipe_list/recipe_list.h"
#include "ui/features/recipes/view/widgets/recipes_page_footer.h"
#include "ui/features/recipes/view/widgets/recipes_page_header.h"
#include "ui/shared/widgets/molecules/desktop_scaffold.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

RecipesPageDesktopLayout::RecipesPageDesktopLayout(AppScope& scope, const RecipeSetSlots& pageSlots,
                                                   QWidget* parent)
    : QWidget(parent)
    , m_header(new RecipesPageHeader(scope, false, pageSlots, this))
    , m_list(new RecipeList(*scope.recipeCubit(), false, this))
    , m_content(new RecipeContent(*scope.recipeCubit(), *scope.ovenSettingsCubit(), false, this))
    , m_footer(new RecipesPageFooter(*scope.recipeCubit(), false, pageSlots, this)) {
    setObjectName(QStringLiteral("RecipesPageDesktopLayout"));
    auto* body = new QWidget(this);
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(m_list);
    // A narrow window shrinks the list before the editor, which keeps the room its panels
    // need.
    row->addWidget(m_content, 1);

    auto* scaffold = new DesktopScaffold({m_header}, this);
    scaffold->contentLayout()->setSpacing(8);
    scaffold->addChild(body, 1);
    scaffold->addChild(m_footer);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold);
    // setTabOrder links one pair at a time, so the second widget of each call must be the first of
    // the next. Together the three calls lead from header to list to editor to footer.
    setTabOrder(m_header, m_list);
    setTabOrder(m_list, m_content);
    setTabOrder(m_content, m_footer);
}
