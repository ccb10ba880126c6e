/*
 * Creates the page's parts once, then moves the same set between a desktop and a mobile layout.
 * The constructor makes the layouts and parts, listens to the layout mode watcher and calls
 * showLayout for the mode at the start. Each later change of mode takes the same path: the parts
 * are placed first, then that layout comes to the front.
 */
#include "ui/features/menu_transfer/view/menu_transfer_view.h"

#include "core/app/app_scope.h"
#include "core/features/menu_transfer/cubit/menu_transfer_cubit.h"
#include "ui/features/menu_transfer/view/menu_transfer_page_desktop_layout.h"
#include "ui/features/menu_transfer/view/menu_transfer_page_mobile_layout.h"
#include "ui/features/menu_transfer/view/menu_transfer_page_slots.h"
#include "ui/features/menu_transfer/view/widgets/hierarchy_section.h"
#include "ui/features/menu_transfer/view/widgets/history_section.h"
#include "ui/features/menu_transfer/view/widgets/history_section_footer.h"
#include "ui/features/menu_transfer/view/widgets/menu_transfer_page_footer.h"
#include "ui/features/menu_transfer/view/widgets/menu_transfer_page_header.h"
#include "ui/shared/build_context_extensions/layout_mode_watcher.h"
#include "ui/shared/widgets/molecules/shown_page_layout.h"

MenuTransferView::MenuTransferView(AppScope& scope, const MenuTransferPageSlots& pageSlots,
                                   QWidget* parent)
    : QWidget(parent)
    , m_desktop(new MenuTransferPageDesktopLayout(this))
    , m_mobile(new MenuTransferPageMobileLayout(this))
    , m_layouts(new ShownPageLayout(this))
    , m_layoutMode(new LayoutModeWatcher(this)) {
    setObjectName(QStringLiteral("MenuTransferView"));
    // The scope must already hold this cubit and the auth cubit when the page is built.
    MenuTransferCubit& cubit = *scope.menuTransferCubit();
    m_sections = MenuTransferSections{
        .header = new MenuTransferPageHeader(cubit, *scope.authCubit(), this),
        .hierarchy = new HierarchySection(cubit, pageSlots.recipeOvenPreview, this),
        .history = new HistorySection(cubit, this),
        .historyFooter = new HistorySectionFooter(cubit, this),
        .footer = new MenuTransferPageFooter(pageSlots.recipeSet, this),
    };
    m_layouts->addWidget(m_desktop);
    m_layouts->addWidget(m_mobile);
    connect(m_layoutMode, &LayoutModeWatcher::layoutModeChanged, this,
            &MenuTransferView::showLayout);
    // The connection covers only later changes; without this call the parts would start out placed
    // in neither layout.
    showLayout(m_layoutMode->isMobile());
}

bool MenuTransferView::isMobileLayout() const {
    // Answers from the page in front, not from the watcher, so it changes only once showLayout has
    // switched.
    return m_layouts->currentWidget() == m_mobile;
}

void MenuTransferView::showLayout(bool isMobile) {
    if (isMobile)
        m_mobile->place(m_sections);
    else
        m_desktop->place(m_sections);
    // The cast gives both branches one pointer type, as the two layout classes differ.
    m_layouts->setCurrentWidget(isMobile ? static_cast<QWidget*>(m_mobile) : m_desktop);
}
