/*
 * Wraps text into a limited number of lines and paints them itself. The setters first rebuild a
 * bounded copy of the text, then announce the new geometry and repaint. Measuring and painting
 * both go through linesFor(), so the height asked for at a width matches the lines drawn at it.
 */
#include "ui/shared/widgets/atoms/line_clamp_label.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace {
// More than the widest line of any screen holds.
constexpr qsizetype charactersPerLine = 1000;
} // namespace

LineClampLabel::LineClampLabel(int maximumLines, QWidget* parent)
    : QWidget(parent)
    , m_maximumLines(std::max(maximumLines, 1)) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag layouts would not ask heightForWidth(), and the height would not follow
    // the wrapping.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void LineClampLabel::setText(const QString& text) {
    m_text = text;
    updateLaidOutText();
    updateGeometry();
    update();
}

void LineClampLabel::setMaximumLines(int lines) {
    m_maximumLines = std::max(lines, 1);
    updateLaidOutText();
    updateGeometry();
    update();
}

void LineClampLabel::setColor(const QColor& color) {
    m_color = color;
    update();
}

// Run whenever the text or the line limit changes, since the bound depends on both; with 3 lines
// it is 3000 characters.
void LineClampLabel::updateLaidOutText() {
    qsizetype bound = m_maximumLines * charactersPerLine;
    if (m_text.size() <= bound) {
        m_laidOutText = m_text;
        return;
    }
    // Steps back by one rather than splitting a surrogate pair, which would leave half a character
    // before the ellipsis.
    if (m_text.at(bound - 1).isHighSurrogate())
        --bound;
    m_laidOutText = m_text.left(bound) + QChar(0x2026);
}

QStringList LineClampLabel::linesFor(int width) const {
    QStringList lines;
    if (m_laidOutText.isEmpty() || width <= 0)
        return lines;
    QTextLayout layout(m_laidOutText, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // True while the last allowed line is being made: with a limit of 3, two lines are already
        // stored. Earlier lines keep the layout's own breaks, and a text that ends sooner leaves
        // the loop through an invalid line.
        if (lines.size() + 1 == m_maximumLines) {
            // The last allowed line takes the rest of the text, cut to fit.
            lines << fontMetrics().elidedText(m_laidOutText.mid(line.textStart()).simplified(),
                                              Qt::ElideRight, width);
            break;
        }
        lines << m_laidOutText.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

int LineClampLabel::heightForWidth(int width) const {
    // Counts at least one line, so an empty label keeps the height of one row.
    const qsizetype count = std::max<qsizetype>(linesFor(width).size(), 1);
    return static_cast<int>(count) * fontMetrics().lineSpacing();
}

QSize LineClampLabel::sizeHint() const {
    // Prefers everything on one line, limited by the maximum width; the height is then worked out
    // for that same width.
    const int width = std::min(fontMetrics().horizontalAdvance(m_laidOutText), maximumWidth());
    return QSize(width, heightForWidth(width));
}

QSize LineClampLabel::minimumSizeHint() const {
    return QSize(0, fontMetrics().lineSpacing());
}

void LineClampLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(m_color.isValid() ? m_color : palette().color(QPalette::WindowText));
    const int lineHeight = fontMetrics().lineSpacing();
    const QStringList lines = shownLines();
    // Centred as a block, so that the text lines up with its neighbours in a row.
    int top = std::max(0, (height() - static_cast<int>(lines.size()) * lineHeight) / 2);
    for (const QString& line : lines) {
        painter.drawText(QRect(0, top, width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         line);
        top += lineHeight;
    }
}
