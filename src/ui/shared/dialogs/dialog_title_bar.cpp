/*
 * Draws a dialog's title row: a wrapping title, a close button and, if the look has one, a
 * background with rounded top corners. The Look is fixed at construction, and paintEvent() reads
 * it on each repaint. The bar closes nothing itself; it emits closeRequested() and leaves the rest
 * to whoever is connected.
 */
#include "ui/shared/dialogs/dialog_title_bar.h"

#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/app_icons.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace {

constexpr int closeIconSize = 24;
constexpr int previewCornerRadius = 6;

// Runs clockwise from the bottom left; the bottom corners stay square.
QPainterPath topRoundedRect(const QRectF& rect, qreal radius) {
    QPainterPath path;
    path.moveTo(rect.bottomLeft());
    path.lineTo(rect.left(), rect.top() + radius);
    // arcTo() takes the full circle's box and counts degrees anticlockwise from three o'clock, so
    // 180 with a sweep of -90 goes from the left edge up to the top. A radius of 6 gives a box of
    // 12 by 12.
    path.arcTo(QRectF(rect.topLeft(), QSizeF(2 * radius, 2 * radius)), 180, -90);
    path.lineTo(rect.right() - radius, rect.top());
    path.arcTo(QRectF(rect.right() - 2 * radius, rect.top(), 2 * radius, 2 * radius), 90, -90);
    path.lineTo(rect.bottomRight());
    path.closeSubpath();
    return path;
}

} // namespace

DialogTitleBar::DialogTitleBar(const QString& title, const Look& look, QWidget* parent)
    : QWidget(parent)
    , m_look(look)
    , m_title(new QLabel(title, this))
    , m_close(new QToolButton(this)) {
    m_title->setObjectName(QStringLiteral("dialogTitle"));
    m_title->setFont(look.font);
    QPalette text = m_title->palette();
    text.setColor(QPalette::WindowText, look.textColor);
    m_title->setPalette(text);
    m_title->setWordWrap(true);

    m_close->setObjectName(QStringLiteral("dialogCloseButton"));
    m_close->setIcon(AppIcons::icon(AppIcons::Glyph::Close, look.textColor, closeIconSize));
    m_close->setIconSize(QSize(closeIconSize, closeIconSize));
    m_close->setCursor(Qt::PointingHandCursor);
    retranslate();
    connect(m_close, &QToolButton::clicked, this, &DialogTitleBar::closeRequested);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(look.padding);
    row->setSpacing(8);
    row->addWidget(m_title, 1);
    row->addWidget(m_close, 0, Qt::AlignVCenter);
}

DialogTitleBar::Look DialogTitleBar::previewLook(const QWidget* context) {
    Look look;
    look.font = ThemeGetter::font(context, ThemeGetter::textTheme(context).titleLarge);
    look.textColor = ThemeGetter::colorScheme(context).onPrimaryContainer;
    look.padding = QMargins(16, 16, 16, 16);
    look.background = ThemeGetter::appColors(context).neutralColor;
    look.topCornerRadius = previewCornerRadius;
    return look;
}

void DialogTitleBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Serves both the constructor and a language change. The title is the caller's text and is not
// touched here; a translated one has to be replaced through setTitle().
void DialogTitleBar::retranslate() {
    m_close->setToolTip(LocalizationsGetter::of(this).close());
}

void DialogTitleBar::setTitle(const QString& title) {
    m_title->setText(title);
}

void DialogTitleBar::paintEvent(QPaintEvent*) {
    // Without a background the bar paints nothing of its own, and what lies behind it stays
    // visible.
    if (!m_look.background)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(topRoundedRect(QRectF(rect()), m_look.topCornerRadius), *m_look.background);
}
