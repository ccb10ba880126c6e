/*
 * Draws a drawer entry from one geometry that measuring and painting share. textLeft gives the
 * text column, linesFor wraps the label into the width that is left, and heightForWidth turns the
 * number of lines into the height a layout reserves. paintEvent then draws the same lines at the
 * actual width. Label, selection and expansion are set only in the constructor, so a changed entry
 * needs a new button.
 */
#include "ui/features/oven/view/widgets/oven_drawer_button.h"

#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/monochrome_icon.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>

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
    // Makes Qt repaint when the pointer enters or leaves, which the underMouse() shade in
    // paintEvent relies on.
    setAttribute(Qt::WA_Hover);
    setToolTip(label);
    setAccessibleName(label);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    QFont labelFont = ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium);
    // The weight goes into the widget's own font because linesFor and sizeHint measure with it;
    // bold text is wider and may wrap earlier.
    labelFont.setBold(isSelected);
    setFont(labelFont);
}

// Left-aligned while expanded, centred while collapsed.
int OvenDrawerButton::textLeft(int width) const {
    // Expanded, the text starts at 12 + 16 + 8 = 36. Collapsed at width 48, the icon stands at 16
    // and the result is 40; paintEvent subtracts gap and icon again to find the icon.
    const int iconX = m_isExpanded ? horizontalPadding : (width - iconPixels) / 2;
    return iconX + iconPixels + gap;
}

// Gives no lines when there is nothing to draw or no room; callers count that as one line, so the
// icon keeps its row. Expanded at width 200, the text gets 200 - 12 - 36 = 152 pixels.
QStringList OvenDrawerButton::linesFor(int width) const {
    QStringList lines;
    const int textWidth = width - horizontalPadding - textLeft(width);
    if (!m_isExpanded || m_label.isEmpty() || textWidth <= 0)
        return lines;
    QTextLayout layout(m_label, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    // Each line needs its width before the next one is created; an invalid line marks the end of
    // the text.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(textWidth);
        lines << m_label.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// Two lines give 2 * 10 + 2 * 20 = 60.
int OvenDrawerButton::heightForWidth(int width) const {
    const int lines = std::max<int>(1, int(linesFor(width).size()));
    return 2 * verticalPadding + lines * lineHeight;
}

QSize OvenDrawerButton::sizeHint() const {
    const int labelWidth = m_isExpanded ? gap + fontMetrics().horizontalAdvance(m_label) : 0;
    return QSize(2 * horizontalPadding + iconPixels + labelWidth, heightForWidth(width()));
}

QSize OvenDrawerButton::minimumSizeHint() const {
    return QSize(iconPixels, 2 * verticalPadding + lineHeight);
}

void OvenDrawerButton::paintEvent(QPaintEvent*) {
    const AppColorScheme colors = ThemeGetter::colorScheme(this);
    QColor background = m_isSelected ? colors.primary : colors.primaryContainer;
    // Pressed wins over hovered, and a selected entry shows neither.
    if (!m_isSelected && (isDown() || underMouse()))
        background = background.lighter(isDown() ? 150 : 125);
    const QColor foreground = m_isSelected ? colors.onPrimary : colors.onPrimaryContainer;

    QPainter painter(this);
    painter.fillRect(rect(), background);
    const QStringList lines = labelLines();
    const int iconX = textLeft(width()) - gap - iconPixels;
    // The icon stands beside the first line.
    const int top = (height() - std::max<int>(1, int(lines.size())) * lineHeight) / 2;
    // With two lines in a height of 60, top is 10 and the icon starts at 12, centred in the first
    // 20 pixel line.
    const QRect iconArea(iconX, top + (lineHeight - iconPixels) / 2, iconPixels, iconPixels);
    painter.drawPixmap(iconArea,
                       MonochromeIcon::pixmap(m_image, foreground, iconPixels, devicePixelRatio()));
    painter.setPen(foreground);
    const int textX = textLeft(width());
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QRect line(textX, top + int(index) * lineHeight, width() - horizontalPadding - textX,
                         lineHeight);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, lines[index]);
    }
}
