/*
 * Builds a dialog at most 400 wide around a message, with an optional heading above it. The static
 * show creates the dialog over its context and suspends in answerOf until it closes; the answer is
 * dropped, so a caller learns only that the dialog is done.
 */
#include "ui/shared/admin/message_content_dialog.h"

#include "ui/shared/build_context_extensions/theme_getter.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
DialogShape messageShape() {
    DialogShape shape;
    shape.maximumWidth = 400;
    return shape;
}
} // namespace

MessageContentDialog::MessageContentDialog(const std::optional<QString>& title, const QString& text,
                                           DialogContent::Variant variant, QWidget* parent)
    : DialogHost(parent, messageShape())
    , m_content(new DialogContent(text, variant, {}, this)) {
    setObjectName(QStringLiteral("MessageContentDialog"));
    // Only an absent title leaves the heading out: an empty string still adds a label with its 12
    // pixel top margin.
    if (title) {
        auto* heading = new QLabel(title->toUpper(), this);
        heading->setObjectName(QStringLiteral("messageTitle"));
        heading->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium.bold()));
        heading->setContentsMargins(16, 12, 16, 0);
        contentLayout()->addWidget(heading);
    }
    contentLayout()->addWidget(m_content);
}

QCoro::Task<> MessageContentDialog::show(QWidget* context, std::optional<QString> title,
                                         QString text, DialogContent::Variant variant) {
    co_await answerOf<bool>(new MessageContentDialog(title, text, variant, context));
}
