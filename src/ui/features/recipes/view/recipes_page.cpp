/*
 * Fills the page edge to edge with one RecipesView built from the given scope and slots, and adds
 * no behaviour of its own.
 */
#include "ui/features/recipes/view/recipes_page.h"

#include "ui/features/recipes/view/recipes_view.h"

#include <QVBoxLayout>

RecipesPage::RecipesPage(AppScope& scope, const RecipeSetSlots& pageSlots, QWidget* parent)
    : QWidget(parent)
    , m_view(new RecipesView(scope, pageSlots, this)) {
    setObjectName(QStringLiteral("RecipesRoute"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}
