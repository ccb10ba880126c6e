/*
 * Builds the card that represents dragged rows and sizes it to its content. The constructor lays
 * out the optional arrow and the title, then measures them to fix the widget's size once.
 * paintEvent draws just the shadow and the coloured card, over which the child labels paint
 * themselves.
 */
#include "ui/features/category/view/widgets/hierarchy_drag_widget.h"

#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/app_icons.h"
#include "ui/shared/widgets/atoms/elided_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {
constexpr int shadowDepth = 3;
constexpr int cornerRadius = 8;
constexpr int arrowSide = 28;
} // namespace

// A row takes precedence over the description; with neither, the title is empty.
HierarchyDragWidget::HierarchyDragWidget(const std::optional<MenuRow>& item,
                                         const std::optional<QString>& description,
                                         const QColor& colour, QWidget* parent)
    : QWidget(parent)
    , m_colour(colour)
    , m_showsArrow(item && item->isCategory())
    , m_title(new ElidedLabel(item ? item->item->uniqueName() : description.value_or(QString()),
                              this)) {
    setObjectName(QStringLiteral("hierarchyDragWidget"));
    setAttribute(Qt::WA_TranslucentBackground);
    const AppColorScheme colors = ThemeGetter::colorScheme(this);
    auto* row = new QHBoxLayout(this);
    // The bottom margin includes the shadow's depth, so the content is centred on the card and not
    // on the whole widget.
    row->setContentsMargins(12, 8, 16, 8 + shadowDepth);
    row->setSpacing(8);
    if (m_showsArrow) {
        auto* arrow = new QLabel(this);
        arrow->setObjectName(QStringLiteral("dragExpandArrow"));
        arrow->setFixedSize(arrowSide, arrowSide);
        arrow->setAlignment(Qt::AlignCenter);
        arrow->setPixmap(AppIcons::pixmap(AppIcons::Glyph::ExpandMore, colors.onPrimary, 22,
                                          devicePixelRatioF()));
        // A radius of half the side, 28 / 2 = 14, turns the square label into a circle.
        arrow->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 50); border-radius: "
                                            "%1px;")
                                 .arg(arrowSide / 2));
        row->addWidget(arrow);
    }
    m_title->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyLarge.bold()));
    m_title->setColor(colors.onPrimary);
    row->addWidget(m_title, 1);
    // Measured with the font the title is drawn in once polished.
    ensurePolished();
    m_title->ensurePolished();
    const QMargins margins = row->contentsMargins();
    // For a title 100 pixels wide, a category row wants 12 + 16 + 28 + 8 + 100 + 2 = 166 pixels,
    // and a row without an arrow 130. Beyond maximumWidth the label has to elide.
    const int wanted = margins.left() + margins.right() +
                       (m_showsArrow ? arrowSide + row->spacing() : 0) +
                       m_title->fontMetrics().horizontalAdvance(m_title->text()) + 2;
    resize(std::min(wanted, maximumWidth), 44 + shadowDepth);
}

QString HierarchyDragWidget::title() const {
    return m_title->text();
}

void HierarchyDragWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The card leaves the lowest 3 pixels free; the shadow, the same shape moved down by 3, is
    // drawn first and shows there.
    const QRectF card = QRectF(rect()).adjusted(0, 0, 0, -shadowDepth);
    painter.setBrush(QColor(0, 0, 0, 110));
    painter.drawRoundedRect(card.translated(0, shadowDepth), cornerRadius, cornerRadius);
    painter.setBrush(m_colour);
    painter.drawRoundedRect(card, cornerRadius, cornerRadius);
}
