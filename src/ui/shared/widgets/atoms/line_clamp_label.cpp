#include "ui/shared/widgets/atoms/line_clamp_label.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>

LineClampLabel::LineClampLabel(int maximumLines, QWidget* parent)
    : QWidget(parent)
    , m_maximumLines(std::max(maximumLines, 1)) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void LineClampLabel::setText(const QString& text) {
    m_text = text;
    updateGeometry();
    update();
}

void LineClampLabel::setMaximumLines(int lines) {
    m_maximumLines = std::max(lines, 1);
    updateGeometry();
    update();
}

void LineClampLabel::setColor(const QColor& color) {
    m_color = color;
    update();
}

QStringList LineClampLabel::linesFor(int width) const {
    QStringList lines;
    if (m_text.isEmpty() || width <= 0)
        return lines;
    QTextLayout layout(m_text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() + 1 == m_maximumLines) {
            // The last allowed line takes the rest of the text, cut to fit.
            lines << fontMetrics().elidedText(m_text.mid(line.textStart()).simplified(),
                                              Qt::ElideRight, width);
            break;
        }
        lines << m_text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

int LineClampLabel::heightForWidth(int width) const {
    const qsizetype count = std::max<qsizetype>(linesFor(width).size(), 1);
    return static_cast<int>(count) * fontMetrics().lineSpacing();
}

QSize LineClampLabel::sizeHint() const {
    const int width = std::min(fontMetrics().horizontalAdvance(m_text), maximumWidth());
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
