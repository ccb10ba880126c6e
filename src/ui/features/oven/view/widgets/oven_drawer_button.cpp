#include "ui/features/oven/view/widgets/oven_drawer_button.h"

#include "ui/features/oven/view/widgets/monochrome_icon.h"
#include "ui/shared/build_context_extensions/theme_getter.h"

#include <QPainter>

namespace {

constexpr int iconPixels = 16;
constexpr int gap = 8;
constexpr int lineHeight = 20;
constexpr int horizontalPadding = 12;
constexpr int verticalPadding = 10;

} // namespace

OvenDrawerButton::OvenDrawerButton(bool isSelected, bool isExpanded, const QString& label,
                                   const QString& route, const QString& image, QWidget* parent)
    : QAbstractButton(parent)
    , m_isSelected(isSelected)
    , m_isExpanded(isExpanded)
    , m_label(label)
    , m_route(route)
    , m_image(image) {
    setObjectName(QStringLiteral("drawerButton_") + route);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setToolTip(label);
    setAccessibleName(label);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont labelFont = ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium);
    labelFont.setBold(isSelected);
    setFont(labelFont);
}

QSize OvenDrawerButton::sizeHint() const {
    const int labelWidth = m_isExpanded ? gap + fontMetrics().horizontalAdvance(m_label) : 0;
    return QSize(2 * horizontalPadding + iconPixels + labelWidth, 2 * verticalPadding + lineHeight);
}

QSize OvenDrawerButton::minimumSizeHint() const {
    return QSize(iconPixels, 2 * verticalPadding + lineHeight);
}

void OvenDrawerButton::paintEvent(QPaintEvent*) {
    const AppColorScheme colors = ThemeGetter::colorScheme(this);
    QColor background = m_isSelected ? colors.primary : colors.primaryContainer;
    if (!m_isSelected && (isDown() || underMouse()))
        background = background.lighter(isDown() ? 150 : 125);
    const QColor foreground = m_isSelected ? colors.onPrimary : colors.onPrimaryContainer;

    QPainter painter(this);
    painter.fillRect(rect(), background);
    // Left-aligned while expanded, centred while collapsed.
    const int iconX = m_isExpanded ? horizontalPadding : (width() - iconPixels) / 2;
    const QRect iconArea(iconX, (height() - iconPixels) / 2, iconPixels, iconPixels);
    painter.drawPixmap(iconArea,
                       MonochromeIcon::pixmap(m_image, foreground, iconPixels, devicePixelRatio()));
    if (!m_isExpanded)
        return;
    const int textX = iconArea.right() + 1 + gap;
    const QRect textArea(textX, (height() - lineHeight) / 2,
                         qMax(0, width() - horizontalPadding - textX), lineHeight);
    painter.setPen(foreground);
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(m_label, Qt::ElideRight, textArea.width()));
}
