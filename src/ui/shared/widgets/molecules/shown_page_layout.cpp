/*
 * Answers the height-for-width questions of a page stack from the current page alone.
 */
#include "ui/shared/widgets/molecules/shown_page_layout.h"

#include <QWidget>

#include <algorithm>

bool ShownPageLayout::hasHeightForWidth() const {
    const QWidget* page = currentWidget();
    return page && page->hasHeightForWidth();
}

int ShownPageLayout::heightForWidth(int width) const {
    const QWidget* page = currentWidget();
    if (!page || !page->hasHeightForWidth())
        return -1;
    // If the page needs 120 at this width but the layout's minimum is 150, the answer is 150.
    return std::max(page->heightForWidth(width), minimumSize().height());
}
