/*
 * Paints the recipe rows and turns mouse releases on them into checkClicked or rowClicked.
 * Painting and hit testing take their geometry from the same helpers, checkBoxRect() and
 * rowRect(), so a click meets what was drawn as long as layout changes are made there. The row's
 * state, such as editing, selected and checked, is read from the model's roles at each call.
 */
#include "ui/features/recipes/view/widgets/recipe_list/recipe_list_delegate.h"

#include "ui/features/recipes/view/widgets/recipe_list/recipe_list_model.h"
#include "ui/shared/build_context_extensions/theme_getter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int checkGap = 8;
constexpr int padding = 12;
constexpr int cornerRadius = 4;
constexpr double selectedOpacity = 0.8;

} // namespace

RecipeListDelegate::RecipeListDelegate(bool showsPictures, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_showsPictures(showsPictures) {}

// QRect::center() rounds down, which the added 1 makes up for. For an item 48 high at y 0 and a
// box of 24, the top is 23 - 12 + 1 = 12, leaving 12 above and below.
QRect RecipeListDelegate::checkBoxRect(const QRect& item) {
    return QRect(item.left(), item.center().y() - checkBoxSize / 2 + 1, checkBoxSize, checkBoxSize);
}

// While editing, only the left edge moves, making room for the check box and its gap; the right
// edge stays.
QRect RecipeListDelegate::rowRect(const QRect& item, bool isEditingEnabled) {
    return isEditingEnabled ? item.adjusted(checkBoxSize + checkGap, 0, 0, 0) : item;
}

// The index is ignored so that all rows get the same height, as the view's uniform item sizes
// require. A font 20 high asks for 20 + 2 * 12 = 44, and rowMinimumHeight applies if it is larger.
QSize RecipeListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const QFont font =
        ThemeGetter::font(option.widget, ThemeGetter::textTheme(option.widget).bodyMedium.bold());
    return QSize(option.rect.width(),
                 std::max(rowMinimumHeight, QFontMetrics(font).height() + 2 * padding));
}

void RecipeListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const QWidget* context = option.widget;
    const AppColorScheme colors = ThemeGetter::colorScheme(context);
    const bool editing = index.data(RecipeListModel::EditingRole).toBool();
    const bool selected = index.data(RecipeListModel::SelectedRole).toBool();
    // The view uses one painter for many rows, so all changes to it are undone at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (editing)
        paintCheckBox(painter, checkBoxRect(option.rect),
                      index.data(RecipeListModel::CheckedRole).toBool(), context);

    const QRect row = rowRect(option.rect, editing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(row), cornerRadius, cornerRadius);
    QColor face = colors.primaryContainer;
    // Selection goes before hover, so a selected row does not brighten under the pointer.
    if (selected) {
        face = colors.primary;
        face.setAlphaF(selectedOpacity);
    } else if (option.state & QStyle::State_MouseOver) {
        face = face.lighter(125);
    }
    painter->fillPath(shape, face);

    QRect textBox = row.adjusted(padding, 0, -padding, 0);
    // With pictures off, or without one for this recipe, the image is null and the text keeps the
    // whole row.
    const QImage picture =
        m_showsPictures ? index.data(RecipeListModel::PictureRole).value<QImage>() : QImage();
    if (!picture.isNull()) {
        // The picture gets at most half the row's width and its full height. In a row of 200 x 48,
        // with a pictureBox no smaller than 100 x 48, a 400 x 200 picture becomes 96 x 48.
        const QSize size = picture.size().scaled(
            RecipeListModel::pictureBox.boundedTo(QSize(row.width() / 2, row.height())),
            Qt::KeepAspectRatio);
        // QRect::right() is the last pixel inside the row, hence the added 1: with right at 199
        // and a width of 96 the picture covers 104 to 199.
        const QRect box(row.right() - size.width() + 1, row.center().y() - size.height() / 2,
                        size.width(), size.height());
        QPainterPath clip;
        clip.addRoundedRect(QRectF(box), cornerRadius, cornerRadius);
        // The inner save keeps the clip and the opacity away from the text and the focus frame
        // drawn later.
        painter->save();
        painter->setClipPath(clip);
        painter->setOpacity(index.data(RecipeListModel::OpacityRole).toDouble());
        painter->drawImage(box, picture);
        painter->restore();
        // The label is cut short before the picture instead of running under it.
        textBox.setRight(box.left() - padding);
    }

    const QFont font =
        ThemeGetter::font(context, ThemeGetter::textTheme(context).bodyMedium.bold());
    painter->setFont(font);
    painter->setPen(selected ? colors.onPrimary : colors.onSurface);
    const QString label = index.data(Qt::DisplayRole).toString();
    painter->drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(font).elidedText(label, Qt::ElideRight, textBox.width()));

    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(colors.onSurface, 1, Qt::DashLine));
        // paintCheckBox() leaves its brush set, which would otherwise fill the focus frame over
        // the text.
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(row).adjusted(1.5, 1.5, -1.5, -1.5), cornerRadius,
                                 cornerRadius);
    }
    painter->restore();
}

void RecipeListDelegate::paintCheckBox(QPainter* painter, const QRect& box, bool checked,
                                       const QWidget* context) const {
    const AppColorScheme colors = ThemeGetter::colorScheme(context);
    const QRectF square = QRectF(box).adjusted(3.5, 3.5, -3.5, -3.5);
    painter->setPen(QPen(checked ? colors.primary : colors.onSurface, 2));
    painter->setBrush(checked ? colors.primary : Qt::transparent);
    painter->drawRoundedRect(square, 2, 2);
    if (!checked)
        return;
    painter->setPen(QPen(colors.onPrimary, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF origin = square.topLeft();
    const qreal side = square.width();
    // The tick is given in fractions of the square, so it scales with it: for a side of 20 it runs
    // from (4, 10.4) down to (8.4, 14.8) and up to (16, 6).
    painter->drawPolyline(QPolygonF{origin + QPointF(side * 0.2, side * 0.52),
                                    origin + QPointF(side * 0.42, side * 0.74),
                                    origin + QPointF(side * 0.8, side * 0.3)});
}

// Acts on the release of the left button inside the item; other events return false and stay with
// the view.
bool RecipeListDelegate::editorEvent(QEvent* event, QAbstractItemModel*,
                                     const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint()))
        return false;
    const bool editing = index.data(RecipeListModel::EditingRole).toBool();
    const QPoint at = mouse->position().toPoint();
    // The clickable area is larger than the box: 8 more above and below, and the gap to its right,
    // which ends just where rowRect() begins, so the two areas do not overlap.
    if (editing && checkBoxRect(option.rect).adjusted(0, -8, checkGap, 8).contains(at))
        emit checkClicked(index);
    else if (rowRect(option.rect, editing).contains(at))
        emit rowClicked(index);
    // A release beside both areas, such as far above the check box, emits nothing but still counts
    // as handled.
    return true;
}
