/*
 * Stacks a header over a body box and shows or hides the box as setExpanded() says. The header's
 * events come through eventFilter(), which only reports a tap or a key press, so nothing opens
 * until the owner answers with setExpanded(). That call swaps the badge's glyph, shows or hides
 * the box, fades it in on opening and has the style sheet matched again.
 */
#include "ui/shared/widgets/molecules/controlled_expansion_tile.h"

#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/app_icons.h"

#include <QEvent>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int badgeSize = 24;
constexpr int fadeMilliseconds = 200;

bool isTap(const QEvent* event, const QRect& area) {
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    // The release must fall inside the area, so dragging off the header before letting go cancels
    // the tap.
    return mouse->button() == Qt::LeftButton && area.contains(mouse->position().toPoint());
}

bool isToggleKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

ControlledExpansionTile::ControlledExpansionTile(bool expanded, QWidget* title, QWidget* body,
                                                 QWidget* parent)
    : QWidget(parent)
    , m_header(new QFrame(this))
    , m_badge(new QLabel(m_header))
    , m_bodyBox(new QFrame(this))
    , m_body(body) {
    m_header->setObjectName(QStringLiteral("expansionHeader"));
    m_header->setCursor(Qt::PointingHandCursor);
    // Reached by Tab and toggled by Space or Enter like a button.
    m_header->setFocusPolicy(Qt::StrongFocus);
    m_header->installEventFilter(this);
    m_badge->setObjectName(QStringLiteral("expansionBadge"));
    m_badge->setFixedSize(badgeSize, badgeSize);
    m_badge->setAlignment(Qt::AlignCenter);
    auto* headerRow = new QHBoxLayout(m_header);
    headerRow->setContentsMargins(8, 8, 8, 8);
    headerRow->setSpacing(8);
    headerRow->addWidget(m_badge);
    headerRow->addWidget(title, 1);

    m_bodyBox->setObjectName(QStringLiteral("expansionBody"));
    auto* bodyColumn = new QVBoxLayout(m_bodyBox);
    bodyColumn->setContentsMargins(8, 8, 8, 8);
    bodyColumn->addWidget(body);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_header);
    column->addWidget(m_bodyBox);
    // Done after the layouts have taken the widgets in, as setTabOrder() needs both of its widgets
    // in the same window.
    followHeaderInFocusChain(body);
    // Starts from the opposite state, as setExpanded() would otherwise return early and leave the
    // badge, the visibility and the style property unset.
    m_expanded = !expanded;
    setExpanded(expanded);
}

// The body was made before the header, so Tab would reach its fields first.
void ControlledExpansionTile::followHeaderInFocusChain(QWidget* body) {
    // Collected before any reordering, since setTabOrder() changes the very chain that is walked
    // here. The chain is a ring, so the walk ends when it is back at the body.
    QList<QWidget*> fields;
    // Reparented parts of the body need not follow it directly in the chain.
    for (QWidget* next = body->nextInFocusChain(); next != body; next = next->nextInFocusChain()) {
        if (body->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus))
            fields.append(next);
    }
    QWidget* previous = m_header;
    for (QWidget* field : fields) {
        // Each field goes behind the one before it, so two fields A and B end up as header, A, B.
        setTabOrder(previous, field);
        previous = field;
    }
}

void ControlledExpansionTile::setExpanded(bool expanded) {
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    const auto glyph = expanded ? AppIcons::Glyph::ExpandLess : AppIcons::Glyph::ExpandMore;
    m_badge->setPixmap(
        AppIcons::pixmap(glyph, ThemeGetter::colorScheme(this).onSurface, 20, devicePixelRatio()));
    m_bodyBox->setVisible(expanded);
    if (expanded)
        fadeInBody();
    // The property sits on the tile, but the header and the box are polished again, because style
    // rules that depend on it are matched for them only then.
    setProperty("expanded", expanded);
    for (QWidget* part : {static_cast<QWidget*>(m_header), static_cast<QWidget*>(m_bodyBox)}) {
        style()->unpolish(part);
        style()->polish(part);
    }
}

int ControlledExpansionTile::leastOpenWidth() const {
    // A body never shown has not taken its style's sizes yet.
    m_bodyBox->ensurePolished();
    // A header that needs 200 and a body box that needs 260 give 260.
    return std::max(m_header->minimumSizeHint().width(), m_bodyBox->minimumSizeHint().width());
}

void ControlledExpansionTile::fadeInBody() {
    // A tile is not visible while it is being built, so one made open shows its body at once,
    // without a fade.
    if (!isVisible())
        return;
    auto* effect = new QGraphicsOpacityEffect(m_bodyBox);
    // The box owns its effect and deletes the one it had, together with the animation that is its
    // child, so opening again in the middle of a fade starts over from 0.
    m_bodyBox->setGraphicsEffect(effect);
    auto* animation = new QPropertyAnimation(effect, "opacity", effect);
    animation->setDuration(fadeMilliseconds);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    // The effect goes once the body is fully shown, so that it draws without an offscreen pass.
    connect(animation, &QPropertyAnimation::finished, m_bodyBox,
            [box = m_bodyBox] { box->setGraphicsEffect(nullptr); });
    animation->start();
}

bool ControlledExpansionTile::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_header && (isTap(event, m_header->rect()) || isToggleKey(event))) {
        emit titleTapped();
        // A key press is used up here, while a mouse release still goes on to the header.
        return event->type() == QEvent::KeyPress;
    }
    return QWidget::eventFilter(watched, event);
}
