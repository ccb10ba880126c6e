/*
 * Turns a list of items into either a grid of picture tiles or a column of menu entries, chosen
 * once at construction. The builders make the buttons without their texts, and retranslate() fills
 * these in, at first and after a language change. A button's place in its list equals its item's
 * place in the item list; the texts and the index sent with chosen() rely on that, so the builders
 * must make one button for each item, in order.
 */
#include "ui/shared/widgets/molecules/tile_page_content.h"

#include "core/l10n/app_localizations.h"
#include "core/shared/assets/asset_bundle.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/widgets/atoms/image_button.h"
#include "ui/shared/widgets/atoms/navigation_button.h"

#include <QEvent>
#include <QGridLayout>
#include <QVBoxLayout>

namespace {

constexpr int gap = 8;
constexpr int tilesPerRow = 2;

} // namespace

TilePageContent::TilePageContent(bool isMobile, QList<Item> items, Lettering lettering,
                                 QWidget* parent)
    : QWidget(parent)
    , m_items(std::move(items))
    , m_lettering(lettering) {
    if (isMobile)
        buildMenu();
    else
        buildTiles();
    // Has to follow the builders, as it writes to the buttons they have made.
    retranslate();
}

void TilePageContent::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Read row by row.
void TilePageContent::buildTiles() {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(gap);
    const int count = int(m_items.size());
    for (int index = 0; index < count; ++index) {
        auto* button = new ImageButton(AssetBundle::path(m_items[index].picture), std::nullopt,
                                       std::nullopt, this);
        button->setObjectName(m_items[index].objectName);
        connect(button, &ImageButton::clicked, this, [this, index] { emit chosen(index); });
        // True for a last tile that starts a row: of 5 tiles, index 4 goes to row 2, column 0 and
        // spans both columns. Of 4 tiles, index 3 is in column 1 and keeps a span of 1.
        const bool alone = index == count - 1 && index % tilesPerRow == 0;
        grid->addWidget(button, index / tilesPerRow, index % tilesPerRow, 1,
                        alone ? tilesPerRow : 1);
        m_tiles.append(button);
    }
    // The division rounds up, so 5 tiles give (5 + 1) / 2 = 3 rows. Equal stretch shares the
    // height evenly among them.
    for (int row = 0; row < (count + tilesPerRow - 1) / tilesPerRow; ++row)
        grid->setRowStretch(row, 1);
    for (int column = 0; column < tilesPerRow; ++column)
        grid->setColumnStretch(column, 1);
}

void TilePageContent::buildMenu() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    bool spaced = false;
    for (int index = 0; index < int(m_items.size()); ++index) {
        // The free space goes in once, before the first item marked for the bottom. An unmarked
        // item after that one would land below the space too, so the marked items must stand last
        // in the list.
        if (m_items[index].atBottom && !spaced) {
            column->addStretch(1);
            spaced = true;
        }
        auto* entry = new NavigationButton(QString(), this);
        entry->setObjectName(m_items[index].objectName);
        connect(entry, &NavigationButton::clicked, this, [this, index] { emit chosen(index); });
        column->addWidget(entry);
        column->addSpacing(gap);
        m_entries.append(entry);
    }
    // Without a marked item the free space goes to the end and holds the entries at the top.
    if (!spaced)
        column->addStretch(1);
}

void TilePageContent::retranslate() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    // Only one of the two button lists is filled, so one of these loops does nothing.
    for (int index = 0; index < m_tiles.size(); ++index) {
        m_tiles[index]->setTitle(texts.text(m_items[index].titleKey));
        m_tiles[index]->setSubtitle(texts.text(m_items[index].subtitleKey));
    }
    for (int index = 0; index < m_entries.size(); ++index) {
        const QString label = texts.text(m_items[index].titleKey);
        m_entries[index]->setLabel(m_lettering == Lettering::Capitals ? label.toUpper() : label);
    }
}
