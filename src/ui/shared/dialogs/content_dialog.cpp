/*
 * Frames an operation's progress and result: the title and divider stay, while showContent() swaps
 * the DialogContent in the body below them. The variant of the current content also decides
 * whether reject() may close the dialog.
 */
#include "ui/shared/dialogs/content_dialog.h"

#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/dialogs/dialog_divider.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

DialogShape contentShape() {
    DialogShape shape;
    // Equal limits pin the width at 400 whatever the content asks. Only a narrow window lowers it:
    // at 460 wide, the inset of 40 on each side leaves 380.
    shape.minimumWidth = ContentDialog::maximumWidth;
    shape.maximumWidth = ContentDialog::maximumWidth;
    return shape;
}

} // namespace

ContentDialog::ContentDialog(const QString& title, QWidget* parent, TitleCase titleCase)
    : DialogHost(parent, contentShape())
    , m_title(new QLabel(titleCase == TitleCase::Capitals ? title.toUpper() : title, this)) {
    setWindowTitle(title);
    m_title->setObjectName(QStringLiteral("contentDialogTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    m_title->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium.bold()));
    m_title->setContentsMargins(16, 12, 16, 12);
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("contentDialogBody"));
    body->setMinimumHeight(minimumBodyHeight);
    body->setMaximumHeight(maximumBodyHeight);
    m_body = new QVBoxLayout(body);
    m_body->setContentsMargins(0, 0, 0, 0);
    contentLayout()->addWidget(m_title);
    contentLayout()->addWidget(createDialogDivider(this));
    contentLayout()->addWidget(body, 1);
}

// Escape and the window system wait while the operation runs.
void ContentDialog::reject() {
    // finishWith() goes through accept() and not through here, so a button that gives an answer
    // still closes the dialog while loading.
    if (m_content && m_content->variant() == DialogContent::Variant::loading)
        return;
    DialogHost::reject();
}

void ContentDialog::showContent(const QString& text, DialogContent::Variant variant,
                                const Actions& actions) {
    // Returning before actions is called means a repeated call builds no widgets and leaves the
    // shown progress as it is.
    if (m_content && m_content->variant() == variant && m_shownText == text)
        return;
    m_shownText = text;
    auto* next =
        new DialogContent(text, variant, actions ? actions(this) : QList<QWidget*>{}, this);
    if (m_content) {
        // The layout hands back the old widget's item; it is ours to delete.
        delete m_body->replaceWidget(m_content, next);
        // deleteLater() takes effect only in the event loop, so the old content is hidden at once;
        // the delay lets a click handler inside it finish.
        m_content->hide();
        m_content->deleteLater();
    } else {
        m_body->addWidget(next);
    }
    m_content = next;
    if (m_content->okButton())
        m_content->okButton()->setFocus(Qt::OtherFocusReason);
}
