#include "ui/shared/widgets/atoms/content_button.h"

#include "ui/shared/widgets/atoms/passive_label.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

namespace {

constexpr int borderWidth = 2;
constexpr int iconGap = 8;
constexpr int glyphSize = 20;

} // namespace

ContentButton::ContentButton(const QString& label, const QIcon& icon, QWidget* parent)
    : QPushButton(parent)
    , m_row(new QHBoxLayout(this))
    , m_icon(createPassiveLabel(this))
    , m_label(createPassiveLabel(this)) {
    m_row->setSpacing(iconGap);
    m_row->addWidget(m_icon);
    m_row->addWidget(m_label);
    m_icon->setVisible(!icon.isNull());
    if (!icon.isNull())
        m_icon->setPixmap(icon.pixmap(QSize(glyphSize, glyphSize), devicePixelRatio()));
    setLabel(label);
    setButtonStyle(ButtonStyle{std::nullopt, std::nullopt, 16, 8, true});
}

void ContentButton::setLabel(const QString& label) {
    m_label->setText(label);
    limitLabelHeight();
    fitLabel();
    updateGeometry();
}

QString ContentButton::label() const {
    return m_label->text();
}

void ContentButton::setButtonStyle(const ButtonStyle& style) {
    setMinimumSize(style.minimumSize.value_or(QSize(0, 0)));
    setMaximumSize(style.maximumSize.value_or(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)));
    m_row->setContentsMargins(style.padding() +
                              QMargins(borderWidth, borderWidth, borderWidth, borderWidth));
    setContentAlignment(style.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    fitLabel();
}

void ContentButton::setMaximumLines(int lines) {
    m_maximumLines = lines;
    m_label->setWordWrap(lines > 1);
    limitLabelHeight();
    fitLabel();
}

// The height of one line comes from the text itself, so that a script drawn with a taller
// fallback font gets its lines.
void ContentButton::limitLabelHeight() {
    m_label->setMaximumHeight(QWIDGETSIZE_MAX);
    // A label that was never given a text has no line to measure yet (-1).
    const int lineHeight = m_label->heightForWidth(QWIDGETSIZE_MAX);
    if (m_maximumLines > 1 && lineHeight > 0)
        m_label->setMaximumHeight(m_maximumLines * lineHeight);
}

// The centred row gives the label only its size hint, which is one line: a wrapping label
// wider than the button may be takes the width left and the lines it needs there.
void ContentButton::fitLabel() {
    m_label->setMinimumSize(0, 0);
    if (!m_label->wordWrap() || maximumWidth() >= QWIDGETSIZE_MAX)
        return;
    const QMargins margins = m_row->contentsMargins();
    const int iconRoom = m_icon->isHidden() ? 0 : glyphSize + iconGap;
    const int room = maximumWidth() - margins.left() - margins.right() - iconRoom;
    if (room <= 0 || m_label->fontMetrics().horizontalAdvance(m_label->text()) <= room)
        return;
    m_label->setMinimumSize(room,
                            std::min(m_label->heightForWidth(room), m_label->maximumHeight()));
}

void ContentButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        limitLabelHeight();
        fitLabel();
    }
    QPushButton::changeEvent(event);
}

void ContentButton::setContentAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    m_label->setAlignment(alignment);
    // An aligned row would give a label that fills it only one line's height again.
    m_row->setAlignment(m_labelFillsRow ? Qt::Alignment() : alignment);
}

void ContentButton::setLabelFillsRow(bool fills) {
    m_labelFillsRow = fills;
    m_row->setStretchFactor(m_label, fills ? 1 : 0);
    m_row->setAlignment(fills ? Qt::Alignment() : m_alignment);
}

void ContentButton::setIconShown(bool shown) {
    m_icon->setVisible(shown && !m_icon->pixmap().isNull());
    updateGeometry();
}

QSize ContentButton::sizeHint() const {
    return m_row->sizeHint();
}

int ContentButton::oneLineLabelWidth() const {
    const QMargins margins = m_label->contentsMargins();
    return m_label->fontMetrics().horizontalAdvance(m_label->text()) + margins.left() +
           margins.right() + 2 * m_label->margin() + 1;
}

// A wrapping label's own hint may already break a short text onto two lines.
QSize ContentButton::oneLineSizeHint() const {
    QSize hint = m_row->sizeHint();
    if (!m_label->wordWrap() || m_label->text().isEmpty())
        return hint;
    const QSize labelHint = m_label->sizeHint();
    const int lineHeight = m_label->heightForWidth(QWIDGETSIZE_MAX);
    hint.rwidth() += std::max(0, oneLineLabelWidth() - labelHint.width());
    if (lineHeight > 0)
        hint.rheight() -= std::max(0, labelHint.height() - lineHeight);
    return hint;
}

// A wrapping label could go down to its longest word, on more lines than it may take: the
// least width is the one that keeps it within its lines.
QSize ContentButton::minimumSizeHint() const {
    QSize least = m_row->minimumSize();
    if (m_maximumLines < 2 || m_label->text().isEmpty())
        return least;
    const int lineHeight = m_label->heightForWidth(QWIDGETSIZE_MAX);
    if (lineHeight <= 0)
        return least;
    const QLayoutItem* labelItem = m_row->itemAt(m_row->indexOf(m_label));
    const int labelLeast = labelItem->minimumSize().width();
    int fits = std::max(labelLeast, oneLineLabelWidth());
    int tooNarrow = labelLeast - 1;
    while (fits - tooNarrow > 1) {
        const int width = (fits + tooNarrow) / 2;
        if (m_label->heightForWidth(width) <= m_maximumLines * lineHeight)
            fits = width;
        else
            tooNarrow = width;
    }
    least.setWidth(least.width() + fits - labelLeast);
    return least;
}
