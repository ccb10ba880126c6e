/*
 * Assembles the wide menu editor in a DesktopScaffold. Header, lists and footer work on the same
 * scope and do not know each other; what comes from outside the feature arrives through the page
 * slots, which are handed on to the header and the footer and may add an import button to the
 * reference list.
 */
#include "ui/features/category/view/category_page_desktop_layout.h"

#include "core/app/app_scope.h"
#include "ui/features/category/view/category_content.h"
#include "ui/features/category/view/category_page_footer.h"
#include "ui/features/category/view/category_page_header.h"
#include "ui/features/category/view/category_page_slots.h"
#include "ui/features/category/view/widgets/recipe_reference_list_screen.h"
#include "ui/shared/widgets/atoms/plain_scroll_area.h"
#include "ui/shared/widgets/molecules/desktop_scaffold.h"

#include <QVBoxLayout>

CategoryPageDesktopLayout::CategoryPageDesktopLayout(AppScope& scope,
                                                     const CategoryPageSlots& pageSlots,
                                                     QWidget* parent)
    : QWidget(parent)
    , m_header(new CategoryPageHeader(scope, false, pageSlots.createNewRecipe, this))
    , m_content(new CategoryContent(*scope.categoryCubit(), this))
    , m_footer(new CategoryPageFooter(scope, false, pageSlots.recipeSet, this)) {
    setObjectName(QStringLiteral("categoryPageDesktopLayout"));
    // A slot that builds no widget leaves the reference list without an import button.
    if (QWidget* import = RecipeSetSlots::build(pageSlots.recipeSet.importRecipesFile, nullptr))
        m_content->referenceList()->placeImportButton(import);
    auto* scaffold = new DesktopScaffold({}, this);
    scaffold->contentLayout()->setSpacing(4);
    scaffold->addChild(m_header);
    // Scrolled when a low window cannot hold both lists with their wrapped buttons.
    scaffold->addChild(new PlainScrollArea(m_content), 1);
    // Header and footer stand outside the scroll area, so they stay in view while the lists
    // scroll.
    scaffold->addChild(m_footer);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold);
}
