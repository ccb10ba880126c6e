/*
 * Paints a tree row from the model's roles and the view's open state. The background comes first;
 * then the expand button and the picture each take their room from the text rectangle, and the
 * name is elided into what is left. The view uses the same expandButtonRect for its hit test, so a
 * change there moves the painted arrow and the pressable area together.
 */
#include "ui/features/menu_transfer/view/widgets/hierarchy_node_delegate.h"

#include "ui/features/menu_transfer/view/widgets/hierarchy_tree_model.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/app_icons.h"

#include <QPainter>
#include <QTreeView>

namespace {
constexpr int padding = 8;
constexpr int arrowSize = 24;
constexpr int cornerRadius = 4;
} // namespace

HierarchyNodeDelegate::HierarchyNodeDelegate(QTreeView* view)
    : QStyledItemDelegate(view)
    , m_view(view) {}

// For a row starting at (0, 0) the button is 40 by 40 at (4, 4), covering pixels 4 to 43. Only the
// row's left and top are read, so a rectangle that includes the gap gives the same result.
QRect HierarchyNodeDelegate::expandButtonRect(const QRect& row) {
    return QRect(row.left() + padding / 2, row.top() + (rowHeight - expandButtonSize) / 2,
                 expandButtonSize, expandButtonSize);
}

// The height is 56 for each row, gap included, which the view's uniform row heights rely on. Names
// are elided, so no width is asked for.
QSize HierarchyNodeDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return QSize(0, rowHeight + rowGap);
}

void HierarchyNodeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const AppColorScheme colors = ThemeGetter::colorScheme(m_view);
    const QRect row(option.rect.topLeft(), QSize(option.rect.width(), rowHeight));
    const bool isChosen = index.data(HierarchyTreeModel::isChosenRole).toBool();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QColor fill = isChosen ? colors.primary : colors.surface;
    if (isChosen)
        fill.setAlpha(64);
    painter->setPen(isChosen ? QPen(colors.primary, 1) : QPen(Qt::NoPen));
    painter->setBrush(fill);
    // The half-pixel inset puts the centre of the 1-wide pen on pixel centres, so the outline
    // stays sharp and inside the row.
    painter->drawRoundedRect(QRectF(row).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius,
                             cornerRadius);

    QRect text = row.adjusted(padding, 0, -padding, 0);
    if (index.data(HierarchyTreeModel::isExpandableRole).toBool()) {
        const QRect button = expandButtonRect(row);
        const AppIcons::Glyph arrow = m_view->isExpanded(index) ? AppIcons::Glyph::ArrowUpward
                                                                : AppIcons::Glyph::ArrowDownward;
        // QRect::center() rounds down: for a button over pixels 4 to 43 it is 23, and 23 - 11 = 12
        // leaves 8 pixels on both sides of the arrow.
        const QRect icon(button.center() - QPoint(arrowSize / 2 - 1, arrowSize / 2 - 1),
                         QSize(arrowSize, arrowSize));
        painter->drawPixmap(icon, AppIcons::pixmap(arrow, colors.onSurface, arrowSize,
                                                   painter->device()->devicePixelRatioF()));
        // right() is the last pixel inside the button, hence the + 1: 43 + 1 + 4 starts the name
        // at 48, against 8 on rows without a button.
        text.setLeft(button.right() + 1 + padding / 2);
    }
    // The name takes the picture's room on rows without one.
    if (!m_isMobile && paintPicture(painter, row, index))
        text.setRight(text.right() - HierarchyTreeModel::pictureSize.width() - padding);
    const AppTextTheme texts = ThemeGetter::textTheme(m_view);
    const QFont font =
        ThemeGetter::font(m_view, m_isMobile ? texts.bodyLarge : texts.bodyLarge.bold());
    painter->setFont(font);
    painter->setPen(colors.onSurface);
    // On a very narrow row the width can fall below zero, so it is held at 0 for the eliding.
    painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                      QFontMetrics(font).elidedText(index.data().toString(), Qt::ElideRight,
                                                    std::max(text.width(), 0)));
    painter->restore();
}

bool HierarchyNodeDelegate::paintPicture(QPainter* painter, const QRect& row,
                                         const QModelIndex& index) const {
    const auto picture = index.data(HierarchyTreeModel::pictureRole).value<QImage>();
    if (picture.isNull())
        return false;
    const QSize size = picture.size().scaled(HierarchyTreeModel::pictureSize, Qt::KeepAspectRatio);
    QRect target(QPoint(), size);
    // This sets the vertical centre; moveRight then replaces only the horizontal position.
    target.moveCenter(row.center());
    target.moveRight(row.right() - padding);
    // Saved apart from paint's own state, so that the picture's opacity does not carry over to the
    // name drawn after it.
    painter->save();
    painter->setOpacity(index.data(HierarchyTreeModel::opacityRole).toDouble());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, picture);
    painter->restore();
    return true;
}
