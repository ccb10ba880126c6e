/*
 * Fills the page edge to edge with one CategoryView, which gets the scope and the slots; the page
 * does no work of its own.
 */
#include "ui/features/category/view/category_page.h"

#include "ui/features/category/view/category_view.h"

#include <QVBoxLayout>

CategoryPage::CategoryPage(AppScope& scope, const CategoryPageSlots& pageSlots, QWidget* parent)
    : QWidget(parent)
    , m_view(new CategoryView(scope, pageSlots, this)) {
    setObjectName(QStringLiteral("CategoryRoute"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}
