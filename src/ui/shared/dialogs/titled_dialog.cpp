/*
 * Provides the shared frame of titled dialogs: the constructor stacks the title bar and a divider,
 * and a subclass then adds its content with setBody(). The chosen BodyFit decides whether that
 * content sits directly in the layout or inside a scroll area. In the second case the size methods
 * replace the scroll area's own height with that of the content, so the dialog asks for enough
 * room to show it whole.
 */
#include "ui/shared/dialogs/titled_dialog.h"

#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/dialogs/dialog_divider.h"
#include "ui/shared/dialogs/dialog_title_bar.h"
#include "ui/shared/widgets/atoms/plain_scroll_area.h"

#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int titleCornerRadius = 8;

DialogShape titledShape(const QWidget* context, TitledDialog::BodyFit fit) {
    DialogShape shape;
    shape.maximumWidth = TitledDialog::maximumWidth;
    // Minimum and maximum are both 400, so the shape asks for one fixed width.
    shape.minimumWidth = TitledDialog::maximumWidth;
    if (fit == TitledDialog::BodyFit::Scrolling)
        shape.inset = ThemeGetter::isMobile(context) ? QMargins() : QMargins(8, 8, 8, 8);
    return shape;
}

DialogTitleBar::Look titleLook(const QWidget* context, TitledDialog::TitleRow row) {
    DialogTitleBar::Look look;
    look.font = ThemeGetter::font(context, ThemeGetter::textTheme(context).bodyMedium.bold());
    look.textColor = ThemeGetter::colorScheme(context).onSurface;
    look.padding = QMargins(16, 8, 16, 8);
    // Both looks share font, text colour and padding; this one adds the error background and the
    // rounded top corners.
    if (row == TitledDialog::TitleRow::OnErrorColour) {
        look.background = ThemeGetter::colorScheme(context).error;
        look.topCornerRadius = titleCornerRadius;
    }
    return look;
}

} // namespace

TitledDialog::TitledDialog(const QString& title, TitleRow titleRow, QWidget* parent, BodyFit fit)
    : DialogHost(parent, titledShape(parent, fit))
    , m_titleBar(new DialogTitleBar(title.toUpper(), titleLook(this, titleRow), this))
    , m_fit(fit) {
    // The window title keeps the caller's capitals; the upper-cased text goes to the title bar
    // alone.
    setWindowTitle(title);
    connect(m_titleBar, &DialogTitleBar::closeRequested, this, &QDialog::reject);
    contentLayout()->addWidget(m_titleBar);
    contentLayout()->addWidget(createDialogDivider(this));
}

// The body is wrapped in a frame that carries the padding, so the padding scrolls along and counts
// in the size calculations. Until this runs with BodyFit::Scrolling, m_bodyScroll is null and the
// size methods return the host's values.
void TitledDialog::setBody(QWidget* body, const QMargins& padding) {
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("dialogBody"));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(padding);
    layout->addWidget(body);
    if (m_fit == BodyFit::Whole) {
        contentLayout()->addWidget(frame, 1);
        return;
    }
    // Never squeezed below its height: what does not fit scrolls.
    frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_bodyScroll = new PlainScrollArea(frame, this);
    m_bodyScroll->setObjectName(QStringLiteral("dialogBodyScroll"));
    m_bodyScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    contentLayout()->addWidget(m_bodyScroll, 1);
}

// A scroll area asks for a bounded height of its own; the body's whole height counts instead.
QSize TitledDialog::sizeHint() const {
    QSize hint = DialogHost::sizeHint();
    if (m_bodyScroll) {
        const QSize body = m_bodyScroll->widget()->sizeHint();
        // Swaps one height for the other: with a host hint of 300, a scroll area hint of 192 and a
        // body of 500, the result is 300 + 500 - 192 = 608.
        hint.rheight() += body.height() - m_bodyScroll->sizeHint().height();
        hint.setWidth(std::max(hint.width(), body.width()));
    }
    return hint;
}

int TitledDialog::heightForWidth(int width) const {
    const int height = DialogHost::heightForWidth(width);
    if (!m_bodyScroll)
        return height;
    const QWidget* body = m_bodyScroll->widget();
    // Wrapped text grows higher as the width shrinks, so a body that depends on its width is
    // measured at this width; otherwise its size hint serves.
    const int whole =
        body->hasHeightForWidth() ? body->heightForWidth(width) : body->sizeHint().height();
    return height + whole - m_bodyScroll->sizeHint().height();
}
