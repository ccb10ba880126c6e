/*
 * Lets the combo box paint itself and then lays a glyph over the middle of the area that the style
 * gives to the arrow. The colour is read from the theme at each paint, so a new theme needs only a
 * repaint.
 */
#include "ui/shared/widgets/atoms/themed_combo_box.h"

#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/utils/unfocused_wheel_guard.h"

#include <QPainter>
#include <QStyleOptionComboBox>

namespace {

constexpr int arrowSize = 24;

} // namespace

ThemedComboBox::ThemedComboBox(AppIcons::Glyph arrow, QWidget* parent)
    : QComboBox(parent)
    , m_arrow(arrow) {
    UnfocusedWheelGuard::protect(this);
}

void ThemedComboBox::paintEvent(QPaintEvent* event) {
    QComboBox::paintEvent(event);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect arrowArea =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    QColor color = ThemeGetter::colorScheme(this).onSurface;
    // An alpha of 97 out of 255 is about 38% opacity.
    if (!isEnabled())
        color.setAlpha(97);
    QPainter painter(this);
    const QRect glyph(QPoint(0, 0), QSize(arrowSize, arrowSize));
    painter.drawPixmap(glyph.translated(arrowArea.center() - glyph.center()),
                       AppIcons::pixmap(m_arrow, color, arrowSize, devicePixelRatio()));
}
