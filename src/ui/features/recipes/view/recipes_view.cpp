/*
 * Holds both forms of the recipe page at the same time and shows one of them. Both are built once
 * from the same scope, so a change of window size only swaps the shown widget and builds nothing
 * anew. The layout mode watcher reports the change, and showLayout() adjusts the size policies and
 * switches the page.
 */
#include "ui/features/recipes/view/recipes_view.h"

#include "ui/features/recipes/view/recipes_page_desktop_layout.h"
#include "ui/features/recipes/view/recipes_page_mobile_layout.h"
#include "ui/shared/build_context_extensions/layout_mode_watcher.h"
#include "ui/shared/widgets/molecules/shown_page_layout.h"

RecipesView::RecipesView(AppScope& scope, const RecipeSetSlots& pageSlots, QWidget* parent)
    : QWidget(parent)
    , m_layoutMode(new LayoutModeWatcher(this))
    , m_layouts(new ShownPageLayout(this))
    , m_desktop(new RecipesPageDesktopLayout(scope, pageSlots, this))
    , m_mobile(new RecipesPageMobileLayout(scope, pageSlots, this)) {
    setObjectName(QStringLiteral("RecipesView"));
    m_layouts->addWidget(m_desktop);
    m_layouts->addWidget(m_mobile);
    connect(m_layoutMode, &LayoutModeWatcher::layoutModeChanged, this, &RecipesView::showLayout);
    // The signal reports later changes, so the first layout is chosen here by hand.
    showLayout(m_layoutMode->isMobile());
}

bool RecipesView::isMobileLayout() const {
    return m_layouts->currentWidget() == m_mobile;
}

void RecipesView::showLayout(bool isMobile) {
    QWidget* shown = isMobile ? static_cast<QWidget*>(m_mobile) : static_cast<QWidget*>(m_desktop);
    QWidget* hidden = isMobile ? static_cast<QWidget*>(m_desktop) : static_cast<QWidget*>(m_mobile);
    // The hidden layout's minimum size must not keep the window from shrinking.
    hidden->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Both policies are set on each switch, because the layout shown now was the ignored one
    // before.
    shown->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_layouts->setCurrentWidget(shown);
}
