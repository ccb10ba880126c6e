/*
 * Draws an option button by hand on top of QAbstractButton, which supplies presses, focus and the
 * clicked signal. The setters store a display state or a glyph and ask for a repaint; paintEvent
 * then derives the look from the theme, the stored state and the enabled, pressed and focused
 * flags. A change of display state also switches the widget's enabled flag, so look and behaviour
 * change together.
 */
#include "ui/features/recipes/view/widgets/recipe_settings/recipe_step_button.h"

#include "ui/shared/build_context_extensions/theme_getter.h"

#include <QPainter>

namespace {

constexpr int verticalPadding = 16;
constexpr int horizontalPadding = 4;
constexpr int borderWidth = 2;
constexpr int cornerRadius = 4;
constexpr int glyphSize = 20;
// The pale colours of a disabled outlined button.
constexpr int disabledAlpha = 0x4D;

} // namespace

RecipeStepButton::RecipeStepButton(const QString& text, QWidget* parent)
    : QAbstractButton(parent) {
    setText(text);
    setAccessibleName(text);
    setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).labelLarge));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void RecipeStepButton::setDisplayState(DisplayState state) {
    if (state == m_state)
        return;
    m_state = state;
    // The enabled flag is what blocks presses, and paintEvent reads it back for the pale border
    // and content.
    setEnabled(state != DisplayState::disabled);
    update();
}

void RecipeStepButton::setGlyph(std::optional<AppIcons::Glyph> glyph) {
    if (glyph == m_glyph)
        return;
    m_glyph = glyph;
    update();
}

QSize RecipeStepButton::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const int content = m_glyph ? glyphSize : metrics.horizontalAdvance(text());
    // The taller of text line and glyph counts, so a glyph never shrinks the button: the height is
    // at least 20 + 2 * 16 = 52.
    const int height = std::max(metrics.height(), glyphSize);
    return QSize(content + 2 * (horizontalPadding + borderWidth), height + 2 * verticalPadding);
}

QSize RecipeStepButton::minimumSizeHint() const {
    return sizeHint();
}

void RecipeStepButton::paintEvent(QPaintEvent*) {
    const AppColorScheme colors = ThemeGetter::colorScheme(this);
    QColor content = colors.primary;
    if (!isEnabled())
        content.setAlpha(disabledAlpha);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal inset = borderWidth / 2.0;
    // A pen is centred on its path. Moved in by half the border, 1 pixel, the frame keeps its
    // outer half inside the widget.
    const QRectF frame = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QColor face = m_state == DisplayState::selected ? colors.outline : colors.background;
    if (isDown())
        face = face.lighter(140);
    painter.setBrush(face);
    painter.setPen(QPen(content, borderWidth));
    painter.drawRoundedRect(frame, cornerRadius, cornerRadius);
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colors.onSurface, 1, Qt::DashLine));
        painter.drawRoundedRect(frame.adjusted(3, 3, -3, -3), 2, 2);
    }
    if (m_glyph) {
        const QRect box(QPoint(0, 0), QSize(glyphSize, glyphSize));
        // Moves the box so that both centres meet: in a 100 x 52 button the centres are (49, 25)
        // and (9, 9), which puts the glyph at (40, 16).
        painter.drawPixmap(box.translated(rect().center() - box.center()),
                           AppIcons::pixmap(*m_glyph, content, glyphSize, devicePixelRatioF()));
        return;
    }
    painter.setPen(content);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
}
