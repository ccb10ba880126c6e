/*
 * Puts the working list and the reference list in one row, both on the same cubit, and answers
 * height questions from that row's layout.
 */
#include "ui/features/category/view/category_content.h"

#include "ui/features/category/view/widgets/category_list_screen.h"
#include "ui/features/category/view/widgets/recipe_reference_list_screen.h"

#include <QHBoxLayout>

CategoryContent::CategoryContent(CategoryCubit& cubit, QWidget* parent)
    : QFrame(parent)
    , m_categoryList(new CategoryListScreen(cubit, false, this))
    , m_referenceList(new RecipeReferenceListScreen(cubit, false, {}, this)) {
    setObjectName(QStringLiteral("categoryContent"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // The gap comes off first: a row 808 wide leaves 400 for each list.
    row->addWidget(m_categoryList, 1);
    row->addWidget(m_referenceList, 1);
}

int CategoryContent::heightForWidth(int width) const {
    return layout()->totalMinimumHeightForWidth(width);
}
