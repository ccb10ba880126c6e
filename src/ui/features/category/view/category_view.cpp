#include "ui/features/category/view/category_view.h"

#include "core/app/app_scope.h"
#include "ui/features/category/view/category_content_listener.h"
#include "ui/features/category/view/category_page_desktop_layout.h"
#include "ui/features/category/view/category_page_mobile_layout.h"
#include "ui/features/category/view/category_page_slots.h"
#include "ui/shared/widgets/molecules/layout_switcher.h"

#include <QVBoxLayout>

CategoryView::CategoryView(AppScope& scope, const CategoryPageSlots& pageSlots, QWidget* parent)
    : QWidget(parent)
    , m_desktop(new CategoryPageDesktopLayout(scope, pageSlots, this))
    , m_mobile(new CategoryPageMobileLayout(scope, pageSlots.recipeSet, this))
    , m_layouts(new LayoutSwitcher(m_desktop, m_mobile, this))
    , m_listener(new CategoryContentListener(*scope.categoryCubit(), m_layouts, this)) {
    setObjectName(QStringLiteral("CategoryView"));
    // The desktop layout needs more room than a phone has; neither may hold the window wider
    // than the layout that fits it, and the desktop one is only shown with room to spare.
    for (QWidget* layout : {static_cast<QWidget*>(m_desktop), static_cast<QWidget*>(m_mobile)})
        layout->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_listener);
}

bool CategoryView::isMobileLayout() const {
    return m_layouts->isMobileLayout();
}
