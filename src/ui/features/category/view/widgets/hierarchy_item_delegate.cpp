/*
 * Draws the rows of the hierarchy list and tells which part of a row lies under a point. Painting
 * and hit testing share geometryOf, so a change to the layout there moves both what is seen and
 * what reacts. The row's data comes from the model's roles, and colours, fonts and texts from the
 * widget in the style option. Placeholder rows take a separate path: they are painted as a raised
 * card and have no parts to hit.
 */
#include "ui/features/category/view/widgets/hierarchy_item_delegate.h"

#include "ui/features/category/view/widgets/hierarchy_list_model.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/app_icons.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int desktopIndent = 64;
constexpr int mobileIndent = 32;
constexpr int placeholderIndent = 32;
constexpr int checkBoxWidth = 40;
constexpr int checkBoxSide = 18;
constexpr int expandButtonSide = 32;
constexpr int innerPadding = 8;
constexpr int thumbnailHeight = 40;
constexpr int cornerRadius = 8;
constexpr int dropOutlineWidth = 2;

// Centres a strip of bodyHeight vertically in the row, leaving the rest of the row's height as the
// gap between neighbouring bodies.
QRect bodyOf(const QRect& rowRect) {
    const int top = rowRect.top() + (rowRect.height() - HierarchyItemDelegate::bodyHeight) / 2;
    return QRect(rowRect.left(), top, rowRect.width(), HierarchyItemDelegate::bodyHeight);
}

void paintCheckBox(QPainter* painter, const QRect& area, bool checked,
                   const AppColorScheme& colors) {
    QRectF box(0, 0, checkBoxSide, checkBoxSide);
    box.moveCenter(QRectF(area).center());
    painter->setPen(QPen(checked ? colors.primary : colors.onSurface, 2));
    painter->setBrush(checked ? colors.primary : Qt::transparent);
    // The outline is inset by 1, half its pen, to stay within the 18-pixel box.
    painter->drawRoundedRect(box.adjusted(1, 1, -1, -1), 2, 2);
    if (!checked)
        return;
    QPainterPath tick;
    // For a box at the origin the tick runs from (4, 9) down to (7.5, 13) and up to (14, 5).
    tick.moveTo(box.left() + 4, box.center().y());
    tick.lineTo(box.left() + 7.5, box.bottom() - 5);
    tick.lineTo(box.right() - 4, box.top() + 5);
    painter->setPen(QPen(colors.onPrimary, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(tick);
}

void paintThumbnail(QPainter* painter, const QRect& area, const QImage& picture, double opacity) {
    if (picture.isNull() || area.isEmpty())
        return;
    // The picture is fitted whole, without distortion: 200 x 100 in an area of 120 x 40 becomes 80
    // x 40.
    const QSize size = picture.size().scaled(area.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(), size);
    target.moveCenter(area.center());
    // Centring fixes the vertical place; this then changes only the horizontal one, so narrow
    // pictures line up at the right edge.
    target.moveRight(area.right());
    QPainterPath clip;
    clip.addRoundedRect(QRectF(target), 4, 4);
    painter->save();
    painter->setClipPath(clip, Qt::IntersectClip);
    // Multiplied with the painter's own opacity, so that a faded row fades its picture too: 0.2
    // with a picture opacity of 0.5 gives 0.1.
    painter->setOpacity(painter->opacity() * std::clamp(opacity, 0.0, 1.0));
    painter->drawImage(target, picture);
    painter->restore();
}

void paintDropOutline(QPainter* painter, const QRect& body, const AppColorScheme& colors) {
    painter->setPen(QPen(colors.secondary, dropOutlineWidth));
    painter->setBrush(Qt::NoBrush);
    // Half the pen's width keeps the outline inside the body.
    const qreal inset = dropOutlineWidth / 2.0;
    painter->drawRoundedRect(QRectF(body).adjusted(inset, inset, -inset, -inset), cornerRadius,
                             cornerRadius);
}
} // namespace

HierarchyItemDelegate::HierarchyItemDelegate(bool isMobile, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_isMobile(isMobile) {}

// No width of its own: the list gives each row its viewport's width, and a width taken from
// the row would keep the width from before the scroll bar appeared, under the scroll bar.
QSize HierarchyItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return QSize(0, rowHeight);
}

// Cuts the row from left to right, each part taking its space from what remains. On desktop, a row
// 600 wide from x = 0 at depth 1 starts at 64; its check box covers 64 to 103, the body 104 to
// 599, and the padded inside 112 to 591. Parts the row lacks stay empty rectangles.
HierarchyItemDelegate::Geometry HierarchyItemDelegate::geometryOf(const QRect& rowRect,
                                                                  const QModelIndex& index) const {
    Geometry geometry;
    const int depth = index.data(HierarchyListModel::DepthRole).toInt();
    // Depths beyond 2 are drawn like 2, so the desktop indent never exceeds 128 pixels.
    QRect rest = rowRect.adjusted(
        std::clamp(depth, 0, 2) * (m_isMobile ? mobileIndent : desktopIndent), 0, 0, 0);
    // An invalid value, unlike false, means that the row has no check box; the body then starts at
    // the indent.
    if (index.data(HierarchyListModel::CheckedRole).isValid()) {
        geometry.checkBox = QRect(rest.left(), rest.top(), checkBoxWidth, rest.height());
        // QRect::right() is the last column inside the rectangle, so the next part starts one
        // further; the other + 1 terms here allow for the same rule.
        rest.setLeft(geometry.checkBox.right() + 1);
    }
    geometry.body = bodyOf(rest);
    QRect inside = geometry.body.adjusted(innerPadding, 0, -innerPadding, 0);
    if (index.data(HierarchyListModel::IsCategoryRole).toBool()) {
        // In a strip 48 high from y = 0, center().y() is 23 and the button starts at 23 - 16 + 1 =
        // 8, leaving 8 pixels above and below.
        geometry.expandButton = QRect(inside.left(), inside.center().y() - expandButtonSide / 2 + 1,
                                      expandButtonSide, expandButtonSide);
        inside.setLeft(geometry.expandButton.right() + 1 + innerPadding);
    }
    if (!m_isMobile) {
        // At most a third of the remaining width goes to the picture, so that the label keeps the
        // larger share in a narrow list.
        const int width = std::min(thumbnailMaximumWidth, inside.width() / 3);
        geometry.thumbnail =
            QRect(inside.right() - width + 1, inside.center().y() - thumbnailHeight / 2 + 1, width,
                  thumbnailHeight);
        inside.setRight(geometry.thumbnail.left() - innerPadding);
    }
    geometry.text = inside;
    return geometry;
}

QRect HierarchyItemDelegate::partRect(Part part, const QRect& rowRect,
                                      const QModelIndex& index) const {
    // An empty rectangle contains no point, so partAt answers none anywhere on a placeholder.
    if (index.data(HierarchyListModel::IsPlaceholderRole).toBool())
        return {};
    const Geometry geometry = geometryOf(rowRect, index);
    switch (part) {
    case Part::checkBox:
        return geometry.checkBox;
    case Part::expandButton:
        return geometry.expandButton;
    case Part::body:
        return geometry.body;
    case Part::none:
        break;
    }
    return {};
}

HierarchyItemDelegate::Part HierarchyItemDelegate::partAt(const QPoint& point, const QRect& rowRect,
                                                          const QModelIndex& index) const {
    // The order matters: the expand button lies on the body, and testing the body first would
    // swallow its clicks.
    for (Part part : {Part::checkBox, Part::expandButton, Part::body}) {
        if (partRect(part, rowRect, index).contains(point))
            return part;
    }
    return Part::none;
}

void HierarchyItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    // The painter is shared by the rows; without save and restore, the opacity of a faded row
    // would carry over to those drawn after it.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (index.data(HierarchyListModel::IsPlaceholderRole).toBool())
        paintPlaceholder(painter, option, index);
    else
        paintRow(painter, option, index);
    painter->restore();
}

void HierarchyItemDelegate::paintPlaceholder(QPainter* painter, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const {
    const AppColorScheme colors = ThemeGetter::colorScheme(option.widget);
    // Placeholders use a fixed indent on both layouts, whatever their depth.
    const QRect card = bodyOf(option.rect.adjusted(placeholderIndent, 0, -2, 0));
    // The raised card: a shadow under its lower edge.
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 0, 90));
    painter->drawRoundedRect(QRectF(card).translated(0, 2), cornerRadius, cornerRadius);
    painter->setBrush(colors.surfaceVariant);
    painter->drawRoundedRect(QRectF(card), cornerRadius, cornerRadius);
    if (index.data(HierarchyListModel::DropTargetRole).toBool())
        paintDropOutline(painter, card, colors);
    const QFont font =
        ThemeGetter::font(option.widget, ThemeGetter::textTheme(option.widget).bodyLarge);
    painter->setFont(font);
    painter->setPen(colors.onSurface);
    const QRect text = card.adjusted(innerPadding * 2, 0, -innerPadding * 2, 0);
    const QString label = LocalizationsGetter::of(option.widget).addOrDropItem();
    // Elided with the metrics of the very font set on the painter, so the measured and the drawn
    // widths agree.
    painter->drawText(text, Qt::AlignCenter,
                      QFontMetrics(font).elidedText(label, Qt::ElideRight, text.width()));
}

void HierarchyItemDelegate::paintRow(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    const AppColorScheme colors = ThemeGetter::colorScheme(option.widget);
    const Geometry geometry = geometryOf(option.rect, index);
    const bool selected = index.data(HierarchyListModel::SelectedRole).toBool();
    // Set before anything is drawn, so it fades the check box, body, label and picture alike.
    if (index.data(HierarchyListModel::FadedRole).toBool())
        painter->setOpacity(0.2);

    if (const QVariant checked = index.data(HierarchyListModel::CheckedRole); checked.isValid())
        paintCheckBox(painter, geometry.checkBox, checked.toBool(), colors);

    QColor fill = selected ? colors.primary : colors.primaryContainer;
    if (selected)
        fill.setAlphaF(0.8f);
    // The check box leaves its own pen on the painter; without this the body would get its
    // outline.
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(QRectF(geometry.body), cornerRadius, cornerRadius);
    if (index.data(HierarchyListModel::DropTargetRole).toBool())
        paintDropOutline(painter, geometry.body, colors);

    const QColor textColor = selected ? colors.onPrimary : colors.onPrimaryContainer;
    // Only category rows have a button rectangle, so this also skips the arrow for other rows.
    if (!geometry.expandButton.isEmpty()) {
        painter->setBrush(selected ? QColor(0, 0, 0, 50) : QColor(255, 255, 255, 28));
        painter->drawEllipse(QRectF(geometry.expandButton));
        const bool expanded = index.data(HierarchyListModel::ExpandedRole).toBool();
        // The pixmap is requested for the device's pixel ratio but drawn into a rectangle of 24 x
        // 24 logical pixels, which keeps it sharp on dense screens.
        const QPixmap arrow =
            AppIcons::pixmap(expanded ? AppIcons::Glyph::ExpandLess : AppIcons::Glyph::ExpandMore,
                             textColor, 24, painter->device()->devicePixelRatioF());
        QRect arrowRect(QPoint(), QSize(24, 24));
        arrowRect.moveCenter(geometry.expandButton.center());
        painter->drawPixmap(arrowRect, arrow);
    }

    AppTextStyle style = ThemeGetter::textTheme(option.widget).bodyLarge;
    if (!m_isMobile)
        style = style.bold();
    const QFont font = ThemeGetter::font(option.widget, style);
    painter->setFont(font);
    painter->setPen(textColor);
    const QString label = index.data(Qt::DisplayRole).toString();
    painter->drawText(geometry.text, Qt::AlignVCenter | Qt::AlignLeft,
                      QFontMetrics(font).elidedText(label, Qt::ElideRight, geometry.text.width()));

    // On mobile the rectangle is empty, and a row may have no picture; paintThumbnail draws
    // nothing in either case.
    paintThumbnail(painter, geometry.thumbnail,
                   index.data(HierarchyListModel::ThumbnailRole).value<QImage>(),
                   index.data(HierarchyListModel::ThumbnailOpacityRole).toDouble());
}
