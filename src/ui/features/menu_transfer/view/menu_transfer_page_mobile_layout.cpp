/*
 * Builds the narrow page: a header, two collapsible tiles in a scrolling column, and a footer. The
 * constructor creates empty slots that place fills with the page's sections. A tapped title goes
 * through toggle, which changes m_open and then sets both tiles from it. The height of the tile
 * bodies follows the scroll viewport, whose resizes arrive through eventFilter.
 */
#include "ui/features/menu_transfer/view/menu_transfer_page_mobile_layout.h"

#include "ui/features/menu_transfer/view/widgets/hierarchy_section.h"
#include "ui/features/menu_transfer/view/widgets/history_section.h"
#include "ui/features/menu_transfer/view/widgets/history_section_footer.h"
#include "ui/features/menu_transfer/view/widgets/menu_transfer_page_footer.h"
#include "ui/features/menu_transfer/view/widgets/menu_transfer_page_header.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/widgets/molecules/controlled_expansion_tile.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int gap = 8;
// Below this an open panel would show hardly a row.
constexpr int smallestPanelHeight = 160;

} // namespace

MenuTransferPageMobileLayout::MenuTransferPageMobileLayout(QWidget* parent)
    : MobileScaffold({}, parent)
    , m_scroll(new QScrollArea(this))
    , m_categoryTitle(new QLabel(this))
    , m_historyTitle(new QLabel(this)) {
    setObjectName(QStringLiteral("MenuTransferPageMobileLayout"));
    auto* header = new QWidget(this);
    auto* footer = new QWidget(this);
    auto* column = new QWidget(m_scroll);
    auto* category = new QWidget(column);
    auto* history = new QWidget(column);
    m_header = createSectionSlot(header);
    m_footer = createSectionSlot(footer);
    m_category = createSectionSlot(category);
    m_history = createSectionSlot(history);
    // m_open already has its initial value here, so createTile opens the category tile and leaves
    // the history tile closed.
    m_categoryTile =
        createTile(MenuTransferExpansionTileKey::categoryList, m_categoryTitle, category);
    m_categoryTile->setObjectName(QStringLiteral("categoryListTile"));
    m_historyTile = createTile(MenuTransferExpansionTileKey::historyList, m_historyTitle, history);
    m_historyTile->setObjectName(QStringLiteral("historyTile"));

    auto* tiles = new QVBoxLayout(column);
    tiles->setContentsMargins(0, 0, 0, 0);
    tiles->setSpacing(gap);
    tiles->addWidget(m_categoryTile);
    tiles->addWidget(m_historyTile);
    // Takes up the spare height, so that the tiles stay at the top when both are closed.
    tiles->addStretch();
    m_scroll->setObjectName(QStringLiteral("menuTransferScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Lets the column follow the width of the viewport; the horizontal scroll bar is off, so wider
    // content could not be scrolled to.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget"
                                           " { background: transparent; }"));
    m_scroll->setWidget(column);
    // The panels are measured against the viewport, so its own resize events are watched and not
    // those of this widget.
    m_scroll->viewport()->installEventFilter(this);

    addChild(header);
    contentLayout()->addSpacing(gap);
    addChild(m_scroll, 1);
    contentLayout()->addSpacing(gap);
    addChild(footer);
    retranslate();
    // Gives the panels a valid height before the first resize event arrives.
    fitPanels();
}

ControlledExpansionTile* MenuTransferPageMobileLayout::createTile(MenuTransferExpansionTileKey key,
                                                                  QLabel* title, QWidget* body) {
    title->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium.bold()));
    auto* tile = new ControlledExpansionTile(m_open == key, title, body, this);
    connect(tile, &ControlledExpansionTile::titleTapped, this, [this, key] { toggle(key); });
    return tile;
}

void MenuTransferPageMobileLayout::place(const MenuTransferSections& sections) {
    m_header->addWidget(sections.header);
    // As the tile body has a fixed height, the stretch gives the section what is left of it; the
    // history footer keeps its own height.
    m_category->addWidget(sections.hierarchy, 1);
    m_history->addWidget(sections.history, 1);
    m_history->addWidget(sections.historyFooter);
    m_footer->addWidget(sections.footer);
}

void MenuTransferPageMobileLayout::toggle(MenuTransferExpansionTileKey key) {
    // Tapping the open panel closes it, and tapping the other one replaces it. With the category
    // list open, a tap on the history sets m_open to historyList; a second tap there empties it.
    // An empty m_open equals neither key, so both tiles are then closed.
    m_open = m_open == key ? std::nullopt : std::optional(key);
    m_categoryTile->setExpanded(m_open == MenuTransferExpansionTileKey::categoryList);
    m_historyTile->setExpanded(m_open == MenuTransferExpansionTileKey::historyList);
}

bool MenuTransferPageMobileLayout::eventFilter(QObject* watched, QEvent* event) {
    // Only reacts to the resize and does not consume it: the base class decides what is returned.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        fitPanels();
    return MobileScaffold::eventFilter(watched, event);
}

// An open panel takes the column's height less the room for the rest.
void MenuTransferPageMobileLayout::fitPanels() {
    // A viewport 600 high gives 600 - 135 = 465. One 250 high would give 115, so 160 is used, and
    // the column may then need scrolling. The minimum applies below a viewport height of 295.
    const int height =
        std::max(m_scroll->viewport()->height() - reservedHeight, smallestPanelHeight);
    // The closed tile is sized as well, so that it has the right height when it is opened without
    // a resize in between.
    for (ControlledExpansionTile* tile : {m_categoryTile, m_historyTile})
        tile->body()->setFixedHeight(height);
}

void MenuTransferPageMobileLayout::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    MobileScaffold::changeEvent(event);
}

// The titles are labels owned by this layout and not texts of the tiles, so a new language only
// needs the labels set again.
void MenuTransferPageMobileLayout::retranslate() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    m_categoryTitle->setText(texts.categoryCategoryList());
    m_historyTitle->setText(texts.navigationMenuTransferLabel());
}
