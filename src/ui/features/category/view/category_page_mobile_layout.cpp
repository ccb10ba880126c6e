/*
 * Stacks the header, a scrolling column with two collapsible panels, and the footer for narrow
 * windows. m_openPanel is the single record of which panel is open: title taps and the reference
 * list's callback both go through handleOnExpansionChanged, which updates it and then sets both
 * tiles from it. The panel bodies get a fixed height, worked out again whenever the scroll area's
 * viewport is resized.
 */
#include "ui/features/category/view/category_page_mobile_layout.h"

#include "core/app/app_scope.h"
#include "ui/features/category/view/category_page_footer.h"
#include "ui/features/category/view/category_page_header.h"
#include "ui/features/category/view/widgets/category_list_screen.h"
#include "ui/features/category/view/widgets/recipe_reference_list_screen.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/page_slots/recipe_set_slots.h"
#include "ui/shared/widgets/atoms/plain_scroll_area.h"
#include "ui/shared/widgets/molecules/controlled_expansion_tile.h"
#include "ui/shared/widgets/molecules/mobile_scaffold.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int minimumBodyHeight = 160;

// The label starts empty; retranslate gives it its text at the end of the constructor and after a
// language change.
QLabel* panelTitle(QWidget* parent) {
    auto* title = new QLabel(parent);
    title->setFont(ThemeGetter::font(parent, ThemeGetter::textTheme(parent).bodyLarge.bold()));
    return title;
}
} // namespace

// Members are initialised in the order the class declares them, so the lists and titles exist
// before createTile wraps them. The callback given to the reference list uses the tiles, which do
// not exist yet at that point, so it must not be called during construction.
CategoryPageMobileLayout::CategoryPageMobileLayout(AppScope& scope, const RecipeSetSlots& pageSlots,
                                                   QWidget* parent)
    : QWidget(parent)
    , m_header(new CategoryPageHeader(scope, true, {}, this))
    , m_categoryList(new CategoryListScreen(*scope.categoryCubit(), true, this))
    , m_referenceList(new RecipeReferenceListScreen(
          *scope.categoryCubit(), true,
          [this] { handleOnExpansionChanged(CategoryExpansionTileKey::categoryList); }, this))
    , m_categoryTitle(panelTitle(this))
    , m_referenceTitle(panelTitle(this))
    , m_categoryTile(
          createTile(m_categoryTitle, m_categoryList, CategoryExpansionTileKey::categoryList))
    , m_referenceTile(
          createTile(m_referenceTitle, m_referenceList, CategoryExpansionTileKey::referenceList))
    , m_scroll(new PlainScrollArea(new QWidget, this))
    , m_footer(new CategoryPageFooter(scope, true, pageSlots, this)) {
    setObjectName(QStringLiteral("categoryPageMobileLayout"));
    // The slot may yield no widget; the reference list then gets no import button.
    if (QWidget* import = RecipeSetSlots::build(pageSlots.importRecipesFile, nullptr))
        m_referenceList->placeImportButton(import);
    auto* column = new QVBoxLayout(m_scroll->widget());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(m_categoryTile);
    column->addWidget(m_referenceTile);
    column->addStretch();
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bodies depend on the viewport's height, not on this widget's, so the viewport itself is
    // watched.
    m_scroll->viewport()->installEventFilter(this);

    auto* scaffold = new MobileScaffold({}, this);
    scaffold->contentLayout()->setSpacing(4);
    scaffold->addChild(m_header);
    scaffold->addChild(m_scroll, 1);
    scaffold->addChild(m_footer);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold);
    retranslate();
}

// Reads m_openPanel for the tile's first state, so that member must be set before a tile is made.
ControlledExpansionTile* CategoryPageMobileLayout::createTile(QLabel* title, QWidget* body,
                                                              CategoryExpansionTileKey key) {
    auto* tile = new ControlledExpansionTile(m_openPanel == key, title, body, this);
    tile->setObjectName(categoryExpansionTileKeyName(key));
    connect(tile, &ControlledExpansionTile::titleTapped, this,
            [this, key] { handleOnExpansionChanged(key); });
    return tile;
}

// Starting with the reference list open, a tap on the category title makes m_openPanel
// categoryList, which opens that tile and closes the other. A second tap empties m_openPanel; an
// empty optional equals neither key, so both tiles close.
void CategoryPageMobileLayout::handleOnExpansionChanged(CategoryExpansionTileKey key) {
    if (m_openPanel == key)
        m_openPanel.reset();
    else
        m_openPanel = key;
    m_categoryTile->setExpanded(m_openPanel == CategoryExpansionTileKey::categoryList);
    m_referenceTile->setExpanded(m_openPanel == CategoryExpansionTileKey::referenceList);
}

void CategoryPageMobileLayout::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

bool CategoryPageMobileLayout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        fitBodies();
    // The resize is only observed: the base class's answer is returned, so the viewport still
    // handles the event.
    return QWidget::eventFilter(watched, event);
}

void CategoryPageMobileLayout::retranslate() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    m_categoryTitle->setText(texts.categoryCategoryList());
    m_referenceTitle->setText(texts.categoryRecipeReferenceList());
}

// A list inside the scrolling column needs a height of its own: what the column leaves it.
void CategoryPageMobileLayout::fitBodies() {
    // A viewport 600 high gives bodies of 600 - 140 = 460. At 250 the rest would be 110, so the
    // minimum of 160 applies and the column scrolls.
    const int height = std::max(minimumBodyHeight, m_scroll->viewport()->height() - reservedHeight);
    m_categoryList->setFixedHeight(height);
    m_referenceList->setFixedHeight(height);
}
