/*
 * Shows the current page between two buttons and passes their clicks on as its own previous and
 * next signals. It does not count pages itself: the text is set once in the constructor, so a
 * click changes nothing here and another page needs a new indicator.
 */
#include "ui/shared/widgets/oven_preview/oven_preview_dialog_page_indicator.h"

#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/app_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {
constexpr int iconSize = 24;

// 48 square, bordered in the muted colour.
QToolButton* pageButton(const char* objectName, AppIcons::Glyph glyph, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setFixedSize(OvenPreviewDialogPageIndicator::buttonSize,
                         OvenPreviewDialogPageIndicator::buttonSize);
    button->setIcon(AppIcons::icon(glyph, ThemeGetter::colorScheme(parent).onSurface, iconSize));
    button->setIconSize(QSize(iconSize, iconSize));
    button->setCursor(Qt::PointingHandCursor);
    const QColor border = ThemeGetter::appColors(parent).mutedColor;
    // name() gives the colour as #rrggbb, so an alpha value in the muted colour does not reach the
    // border.
    button->setStyleSheet(
        QStringLiteral("QToolButton { border: 1px solid %1; border-radius: 4px; }"
                       "QToolButton:pressed { background-color: rgba(255, 255, 255, 30); }")
            .arg(border.name()));
    return button;
}
} // namespace

// The buttons and the label are made in the initialiser list with this as parent, which works
// because the QWidget base is complete by then. The theme is read from that parent too.
OvenPreviewDialogPageIndicator::OvenPreviewDialogPageIndicator(qint64 pageCount, qint64 currentPage,
                                                               QWidget* parent)
    : QWidget(parent)
    , m_previous(pageButton("previousPageButton", AppIcons::Glyph::ChevronLeft, this))
    , m_page(new QLabel(QStringLiteral("%1 / %2").arg(currentPage).arg(pageCount), this))
    , m_next(pageButton("nextPageButton", AppIcons::Glyph::ChevronRight, this)) {
    setObjectName(QStringLiteral("ovenPreviewPageIndicator"));
    m_page->setObjectName(QStringLiteral("pageText"));
    m_page->setTextFormat(Qt::PlainText);
    m_page->setAlignment(Qt::AlignCenter);
    // Short texts such as "1 / 3" and "2 / 3" take the same width, so the buttons do not move
    // between pages.
    m_page->setMinimumWidth(pageTextWidth);
    m_page->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyLarge.bold()));
    connect(m_previous, &QToolButton::clicked, this, &OvenPreviewDialogPageIndicator::previous);
    connect(m_next, &QToolButton::clicked, this, &OvenPreviewDialogPageIndicator::next);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // This stretch and the one at the end share the spare width, which centres the three widgets.
    row->addStretch();
    row->addWidget(m_previous);
    row->addWidget(m_page);
    row->addWidget(m_next);
    row->addStretch();
}

QString OvenPreviewDialogPageIndicator::text() const {
    return m_page->text();
}
