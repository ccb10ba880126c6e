/*
 * Builds the fixed frame of the wide page: a header, two titled panels in a scroll area and a
 * footer. The constructor creates only empty slots; place later puts the page's sections into
 * them. The panel titles are set by retranslate, at the start and again on each language change.
 */
#include "ui/features/menu_transfer/view/menu_transfer_page_desktop_layout.h"

#include "ui/features/menu_transfer/view/widgets/hierarchy_section.h"
#include "ui/features/menu_transfer/view/widgets/history_section.h"
#include "ui/features/menu_transfer/view/widgets/history_section_footer.h"
#include "ui/features/menu_transfer/view/widgets/menu_transfer_page_footer.h"
#include "ui/features/menu_transfer/view/widgets/menu_transfer_page_header.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/widgets/atoms/plain_scroll_area.h"
#include "ui/shared/widgets/molecules/flow_layout.h"
#include "ui/shared/widgets/molecules/primary_container.h"

#include <QEvent>
#include <QVBoxLayout>

namespace {
constexpr int gap = 8;

} // namespace

MenuTransferPageDesktopLayout::MenuTransferPageDesktopLayout(QWidget* parent)
    : DesktopScaffold({}, parent) {
    setObjectName(QStringLiteral("MenuTransferPageDesktopLayout"));
    auto* header = new QWidget(this);
    auto* category = new QWidget(this);
    auto* history = new QWidget(this);
    auto* footer = new QWidget(this);
    // Each slot is the layout of an empty widget, kept as a member so that place can fill it after
    // the widget has gone into its panel or row.
    m_header = createSectionSlot(header);
    m_category = createSectionSlot(category);
    m_history = createSectionSlot(history);
    m_footer = createSectionSlot(footer);
    m_categoryPanel = new PrimaryContainer(category, std::nullopt, this);
    m_categoryPanel->setObjectName(QStringLiteral("categoryListPanel"));
    m_historyPanel = new PrimaryContainer(history, std::nullopt, this);
    m_historyPanel->setObjectName(QStringLiteral("historyPanel"));

    // Side by side in equal halves; in a window too narrow for both tables, one above the
    // other, scrolled when the window is also too low for both.
    auto* panelsBox = new QWidget;
    auto* panels = new FlowLayout(panelsBox);
    panels->setUniformColumns(2);
    panels->setFillsHeight(true);
    panels->setContentsMargins(0, 0, 0, 0);
    panels->setSpacing(gap);
    panels->addWidget(m_categoryPanel);
    panels->addWidget(m_historyPanel);
    addChild(header);
    contentLayout()->addSpacing(gap);
    // The stretch gives the panels the height that the header and footer leave over.
    contentLayout()->addWidget(new PlainScrollArea(panelsBox), 1);
    contentLayout()->addSpacing(gap);
    addChild(footer);
    retranslate();
}

// Adding a section to a slot's layout also makes it a child of that slot's widget, so sections
// that lay in another layout move here.
void MenuTransferPageDesktopLayout::place(const MenuTransferSections& sections) {
    m_header->addWidget(sections.header);
    // The stretch lets the hierarchy and the history fill their panels, while the history footer
    // below keeps its own height.
    m_category->addWidget(sections.hierarchy, 1);
    m_history->addWidget(sections.history, 1);
    m_history->addWidget(sections.historyFooter);
    m_footer->addWidget(sections.footer);
}

void MenuTransferPageDesktopLayout::changeEvent(QEvent* event) {
    // The event goes on to the base class in each case, so that it can react to it too.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    DesktopScaffold::changeEvent(event);
}

void MenuTransferPageDesktopLayout::retranslate() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    m_categoryPanel->setTitle(texts.categoryCategoryList());
    m_historyPanel->setTitle(texts.navigationMenuTransferLabel());
}
