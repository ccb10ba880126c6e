/*
 * Makes an unlabelled outlined button owned by the given parent and turns on one of two width
 * behaviours: filling the width on mobile, wrapping when narrow elsewhere.
 */
#include "ui/features/category/view/widgets/category_button.h"

#include "ui/shared/widgets/atoms/styled_outlined_icon_button.h"

ContentButton* createCategoryButton(const QString& objectName, const QIcon& icon, bool isMobile,
                                    QWidget* parent) {
    auto* button = new StyledOutlinedIconButton(QString(), icon, parent);
    button->setObjectName(objectName);
    if (isMobile)
        button->setFillsWidth(true);
    else
        button->setWrapsWhenNarrow(true);
    return button;
}
