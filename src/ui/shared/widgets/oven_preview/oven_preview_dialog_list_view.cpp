/*
 * Builds one column of the preview, from top to bottom, out of a description that is already
 * worked out. The constructor does all the work and nothing here changes the column later, so
 * another page or level needs another widget. Taps leave as signals that carry the column's depth,
 * which tells the receiver the level they came from.
 */
#include "ui/shared/widgets/oven_preview/oven_preview_dialog_list_view.h"

#include "core/shared/utils/color_table.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/app_icons.h"
#include "ui/shared/widgets/oven_preview/oven_preview_dialog_list_item.h"
#include "ui/shared/widgets/oven_preview/oven_preview_dialog_page_indicator.h"

#include <QVBoxLayout>

namespace {
constexpr int gap = 8;
constexpr int backIconSize = 24;
} // namespace

OvenPreviewDialogListView::OvenPreviewDialogListView(const OvenPreviewColumn& column,
                                                     QWidget* parent)
    : QWidget(parent)
    , m_depth(column.depth) {
    setObjectName(QStringLiteral("ovenPreviewColumn"));
    // The layout must be set before the first tile, since addTile and addEmptySlot reach it
    // through layout().
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(gap);
    if (column.header) {
        // Passed as tappable, so the header shows the grid icon at its right end besides the
        // chevron at its left.
        m_header = addTile(*column.header,
                           AppIcons::icon(AppIcons::Glyph::ChevronLeft,
                                          ThemeGetter::colorScheme(this).onSurface, backIconSize),
                           true);
        m_header->setObjectName(QStringLiteral("ovenPreviewHeaderItem"));
        connect(m_header, &QAbstractButton::clicked, this, [this] { emit backRequested(m_depth); });
    }
    for (const OvenPreviewEntry& entry : column.entries) {
        OvenPreviewDialogListItem* item = addTile(entry, QIcon(), entry.isCategory);
        if (entry.isCategory) {
            // The entry is captured by value: column is only a reference and may be gone when the
            // tap comes.
            connect(item, &QAbstractButton::clicked, this,
                    [this, entry] { emit openRequested(m_depth, entry); });
        }
        m_items.append(item);
    }
    for (qint64 slot = 0; slot < column.emptySlots; ++slot)
        m_items.append(addEmptySlot());
    // Keeps the top level as high as the levels that have a header.
    if (column.hasInvisibleSlot) {
        OvenPreviewDialogListItem* invisible = addEmptySlot();
        // A layout gives a hidden widget no room unless its policy retains the size. sizePolicy()
        // returns a copy, so the changed policy has to be set again.
        QSizePolicy policy = invisible->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        invisible->setSizePolicy(policy);
        invisible->hide();
    }
    m_indicator = new OvenPreviewDialogPageIndicator(column.pageCount, column.currentPage, this);
    connect(m_indicator, &OvenPreviewDialogPageIndicator::previous, this,
            [this] { emit previousRequested(m_depth); });
    connect(m_indicator, &OvenPreviewDialogPageIndicator::next, this,
            [this] { emit nextRequested(m_depth); });
    layout->addWidget(m_indicator);
    // Takes the height left over, so the tiles stay together at the top.
    layout->addStretch();
}

// Appends at the end of the layout, so the order of the calls is the order on screen. An entry
// without a name colour gets the theme's onSurface.
OvenPreviewDialogListItem* OvenPreviewDialogListView::addTile(const OvenPreviewEntry& entry,
                                                              const QIcon& icon, bool isTappable) {
    const QColor nameColour =
        entry.nameColor
            ? ColorTable::computeColorOption(entry.nameColor, LocalizationsGetter::of(this))
            : ThemeGetter::colorScheme(this).onSurface;
    auto* item = new OvenPreviewDialogListItem({.name = entry.name,
                                                .nameColour = nameColour,
                                                .isTappable = isTappable,
                                                .icon = icon,
                                                .opacity = entry.opacity,
                                                .picture = entry.picture},
                                               this);
    layout()->addWidget(item);
    return item;
}

// With neither a tap action nor an icon the tile is disabled, so it takes no clicks and no focus.
OvenPreviewDialogListItem* OvenPreviewDialogListView::addEmptySlot() {
    auto* item = new OvenPreviewDialogListItem({.nameColour = Qt::white}, this);
    item->setObjectName(QStringLiteral("ovenPreviewEmptySlot"));
    layout()->addWidget(item);
    return item;
}
