/*
 * Builds one of three looks for an operation's state and keeps it for the widget's lifetime; a
 * change of state takes a new DialogContent. The constructor makes the text label, lets the
 * builder for the variant place it in a body, and adds the OK footer to the two results. Members
 * set by only one look double as guards: setProgress() does nothing without m_progress, and
 * resizeEvent() adjusts nothing without m_errorScroll.
 */
#include "ui/shared/dialogs/dialog_content.h"

#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/dialogs/dialog_divider.h"
#include "ui/shared/styles/app_icons.h"
#include "ui/shared/styles/css_color.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int iconSize = 24;
constexpr int progressHeight = 4;
// The error text beyond this height scrolls, so that the dialog stays within its bounds.
constexpr int maximumErrorHeight = 220;
const QMargins bodyPadding(16, 8, 16, 8);

QLabel* iconLabel(AppIcons::Glyph glyph, const QColor& color, QWidget* parent) {
    auto* icon = new QLabel(parent);
    icon->setPixmap(AppIcons::pixmap(glyph, color, iconSize, parent->devicePixelRatio()));
    icon->setFixedSize(iconSize, iconSize);
    return icon;
}

// Indeterminate until told the progress, with square ends, in the primary colour over its pale
// track.
QProgressBar* linearProgress(QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QStringLiteral("dialogContentProgress"));
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedHeight(progressHeight);
    QColor track = ThemeGetter::colorScheme(parent).primary;
    // 61 of 255 is about 24 percent opacity, which makes the track a pale version of the chunk's
    // colour.
    track.setAlpha(61);
    bar->setStyleSheet(
        QStringLiteral("QProgressBar { border: none; border-radius: 0px; background-color: %1; }"
                       "QProgressBar::chunk { background-color: %2; }")
            .arg(cssColor(track), cssColor(ThemeGetter::colorScheme(parent).primary)));
    return bar;
}

// An action that asks for the whole width (a centred figure) gets it; the rest start left.
void appendActions(QVBoxLayout* column, const QList<QWidget*>& actions) {
    for (QWidget* action : actions) {
        // ExpandFlag is part of Expanding and MinimumExpanding but not of Preferred or Fixed. An
        // empty alignment lets the widget fill the column, whereas AlignLeft keeps it from
        // stretching.
        const bool wide = action->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag;
        column->addWidget(action, 0, wide ? Qt::Alignment() : Qt::AlignLeft);
    }
}

} // namespace

DialogContent::DialogContent(const QString& text, Variant variant, const QList<QWidget*>& actions,
                             QWidget* parent)
    : QWidget(parent)
    , m_variant(variant)
    , m_text(new QLabel(this)) {
    setObjectName(QStringLiteral("DialogContent"));
    m_text->setObjectName(QStringLiteral("dialogContentText"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // With a null parent the lookup uses the application's default locale.
    const AppLocalizations& texts = LocalizationsGetter::of(parent);
    switch (variant) {
    case Variant::loading:
        column->addWidget(buildLoading(text, actions), 1);
        break;
    case Variant::success:
        // The stretch of 1 gives the body the spare height, so the footer stays at the bottom.
        column->addWidget(buildSuccess(text, actions), 1);
        addResultFooter(texts.ok().toUpper());
        break;
    case Variant::error:
        column->addWidget(buildError(text), 1);
        addResultFooter(texts.ok());
        break;
    }
}

QWidget* DialogContent::buildLoading(const QString& text, const QList<QWidget*>& actions) {
    auto* body = new QWidget(this);
    m_text->setText(text);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(bodyPadding);
    column->setSpacing(0);
    // This stretch and the one at the end share the spare height, which centres the content
    // vertically.
    column->addStretch(1);
    column->addWidget(m_text);
    column->addSpacing(8);
    m_progress = linearProgress(body);
    column->addWidget(m_progress);
    appendActions(column, actions);
    column->addStretch(1);
    return body;
}

QWidget* DialogContent::buildSuccess(const QString& text, const QList<QWidget*>& actions) {
    auto* body = new QWidget(this);
    m_text->setText(text);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(m_text, 1);
    row->addWidget(
        iconLabel(AppIcons::Glyph::CheckCircle, ThemeGetter::appColors(this).successColor, body));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(bodyPadding);
    column->setSpacing(0);
    column->addStretch(1);
    column->addLayout(row);
    appendActions(column, actions);
    column->addStretch(1);
    return body;
}

QWidget* DialogContent::buildError(const QString& text) {
    auto* body = new QWidget(this);
    auto* box = new QFrame(body);
    box->setObjectName(QStringLiteral("dialogContentErrorBox"));
    // The object name in the selector matters: style sheets reach child widgets, and QLabel is a
    // QFrame, so a bare QFrame rule would paint the text and icon labels too.
    box->setStyleSheet(QStringLiteral("QFrame#dialogContentErrorBox { background-color: %1; }")
                           .arg(cssColor(ThemeGetter::colorScheme(this).surfaceVariant)));
    // The prefix is fixed English, and textLabel() returns the text with it included.
    m_text->setText(QStringLiteral("Error: ") + text);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* scroll = m_errorScroll = new QScrollArea(box);
    scroll->setObjectName(QStringLiteral("dialogContentErrorScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The inner widget follows the viewport's width, so the text wraps there and needs only
    // vertical scrolling.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the box's colour show through the scroll area and the widget in it.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget"
                                         " { background: transparent; }"));
    // Created without a parent because setWidget() hands it to the scroll area, which then owns
    // it.
    auto* scrolled = new QWidget;
    auto* lines = new QVBoxLayout(scrolled);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->addWidget(m_text);
    lines->addStretch(1);
    scroll->setWidget(scrolled);

    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);
    row->addWidget(scroll, 1);
    row->addWidget(
        iconLabel(AppIcons::Glyph::ErrorOutline, ThemeGetter::colorScheme(this).error, box), 0,
        Qt::AlignTop);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(bodyPadding);
    column->addWidget(box);
    return body;
}

void DialogContent::setProgress(int done, int total) {
    if (!m_progress)
        return;
    // QProgressBar drops a value outside its range, so the new range goes first: when the total
    // grows from 5 to 10, a value of 8 would otherwise be lost. A negative total becomes 0, the
    // endless look.
    m_progress->setRange(0, qMax(total, 0));
    // With a total of 10, a done of 12 shows as 10 and one of -1 as 0.
    m_progress->setValue(qBound(0, done, qMax(total, 0)));
}

// A wrapped text knows its height only for a width, so the error box follows it once laid out.
void DialogContent::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!m_errorScroll)
        return;
    // A text needing 90 pixels gives the scroll area a minimum of 90; one needing 500 gets 220 and
    // scrolls.
    const int needed = m_text->heightForWidth(m_errorScroll->viewport()->width());
    m_errorScroll->setMinimumHeight(qMin(needed, maximumErrorHeight));
}

// Relies on the constructor having installed the QVBoxLayout and added the body, since the footer
// goes below whatever the column already holds.
void DialogContent::addResultFooter(const QString& okText) {
    m_ok = new QPushButton(okText, this);
    m_ok->setObjectName(QStringLiteral("dialogContentOkButton"));
    connect(m_ok, &QPushButton::clicked, this, [this] {
        // The window is looked up at the click, so the content may be built before it sits in its
        // dialog. In a window that is not a QDialog the button does nothing.
        if (auto* dialog = qobject_cast<QDialog*>(window()))
            dialog->reject();
    });
    auto* column = qobject_cast<QVBoxLayout*>(layout());
    column->addWidget(createDialogDivider(this));
    column->addSpacing(8);
    column->addWidget(m_ok, 0, Qt::AlignHCenter);
    column->addSpacing(8);
}
