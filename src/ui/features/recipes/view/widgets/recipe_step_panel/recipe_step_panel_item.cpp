/*
 * Paints a tile by hand on top of QAbstractButton: the setters store a value and have the tile
 * repainted when it differs. The display state changes only the colours and the overlay, while
 * setTappable alone decides whether the tile takes clicks and focus. paintEvent places the icon
 * and the trailing picture from the two edges inward, gives the text what is left and puts the
 * overlay on last.
 */
#include "ui/features/recipes/view/widgets/recipe_step_panel/recipe_step_panel_item.h"

#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/monochrome_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int padding = 8;
constexpr int gap = 4;
constexpr int cornerRadius = 4;
constexpr int tileHeight = 40;

} // namespace

RecipeStepPanelItem::RecipeStepPanelItem(const QString& iconPath, QWidget* parent)
    : QAbstractButton(parent)
    , m_iconPath(iconPath) {
    setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium.bold()));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setTappable(false);
}

void RecipeStepPanelItem::setValueText(const QString& text) {
    if (text == this->text())
        return;
    // setText of the base class repaints and tells the layout about the new size, so no update()
    // follows.
    setText(text);
    setAccessibleName(text);
}

void RecipeStepPanelItem::setTrailing(std::optional<AppIcons::Glyph> trailing) {
    if (trailing == m_trailing)
        return;
    m_trailing = trailing;
    update();
}

void RecipeStepPanelItem::setDisplayState(DisplayState state) {
    if (state == m_state)
        return;
    m_state = state;
    update();
}

void RecipeStepPanelItem::setTappable(bool tappable) {
    m_tappable = tappable;
    // With the attribute set, Qt passes clicks to the widget behind the tile, here the card.
    setAttribute(Qt::WA_TransparentForMouseEvents, !tappable);
    setFocusPolicy(tappable ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(tappable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

QSize RecipeStepPanelItem::sizeHint() const {
    const int trailing = m_trailing ? iconSize + gap : 0;
    const int textWidth = fontMetrics().horizontalAdvance(text());
    // A text 60 wide with a trailing picture asks for 16 + 24 + 4 + 60 + 28 = 132.
    return QSize(2 * padding + iconSize + gap + textWidth + trailing, tileHeight);
}

QSize RecipeStepPanelItem::minimumSizeHint() const {
    // Leaves out the text and the trailing picture, so a layout may squeeze the tile; paintEvent
    // then shortens the text with an ellipsis.
    return QSize(2 * padding + iconSize, tileHeight);
}

void RecipeStepPanelItem::paintEvent(QPaintEvent*) {
    const AppColorScheme colors = ThemeGetter::colorScheme(this);
    const bool selected = m_state == DisplayState::selected;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half pixel puts the 1-pixel outline on whole pixels.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(card, cornerRadius, cornerRadius);
    painter.fillPath(outline, selected ? colors.outline : colors.primaryContainer);
    painter.setPen(QPen(colors.primary, 1));
    painter.drawPath(outline);

    const QColor content = selected ? colors.primary : colors.onSurface;
    const QRect inner = rect().adjusted(padding, 0, -padding, 0);
    const QRect iconBox(inner.left(), (height() - iconSize) / 2, iconSize, iconSize);
    painter.drawPixmap(iconBox,
                       MonochromeIcon::pixmap(m_iconPath, content, iconSize, devicePixelRatioF()));
    QRect textBox = inner.adjusted(iconSize + gap, 0, 0, 0);
    if (m_trailing) {
        // QRect::right() is the last pixel inside, hence the + 1. In a tile 99 wide, inner ends at
        // 90, the picture covers 67 to 90 and the text keeps 36 to 63.
        const QRect trailingBox(inner.right() - iconSize + 1, iconBox.top(), iconSize, iconSize);
        painter.drawPixmap(trailingBox,
                           AppIcons::pixmap(*m_trailing, content, iconSize, devicePixelRatioF()));
        textBox.setRight(trailingBox.left() - gap);
    }
    painter.setPen(content);
    painter.setFont(font());
    painter.drawText(textBox, Qt::AlignCenter,
                     fontMetrics().elidedText(text(), Qt::ElideRight, textBox.width()));

    // The ring, 2 wide and centred 2 pixels in, covers pixels 1 to 3 and so touches the outline
    // without hiding it.
    if (hasFocus()) {
        painter.setPen(QPen(colors.onSurface, 2));
        painter.drawRoundedRect(card.adjusted(1.5, 1.5, -1.5, -1.5), cornerRadius, cornerRadius);
    }
    // Painted last, so that the overlay covers the icon, the text and the focus ring too.
    if (m_state == DisplayState::disabled)
        painter.fillPath(outline, ThemeGetter::appColors(this).disabledOverlayColor);
}
