/*
 * A button that starts sending the stored recipe set when clicked. A click runs send(), which may
 * first put a question to the user and then builds and runs the shared send handler. The label is
 * set at construction and again on each language change.
 */
#include "ui/features/oven_communication/view/widgets/send_recipe_set_button.h"

#include "core/app/app_scope.h"
#include "ui/features/oven_communication/utils/oven_communication_handlers.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/dialogs/generic_dialog.h"

#include <QEvent>
#include <QPointer>

SendRecipeSetButton::SendRecipeSetButton(AppScope& scope, QWidget* parent)
    : SendRecipeSetButton(scope, EditsNotUploaded::Ignored, parent) {}

SendRecipeSetButton::SendRecipeSetButton(AppScope& scope, EditsNotUploaded editsNotUploaded,
                                         QWidget* parent)
    : StyledOutlinedIconButton(QString(), {}, parent)
    , m_scope(scope)
    , m_editsNotUploaded(editsNotUploaded) {
    setObjectName(QStringLiteral("SendRecipeSetButton"));
    // The phone's narrow button takes a long label on two lines.
    setMaximumLines(2);
    // The returned task is dropped on purpose: a QCoro task starts at once and goes on without its
    // Task object.
    connect(this, &QPushButton::clicked, this, [this] { send(); });
    retranslate();
}

QCoro::Task<> SendRecipeSetButton::send() {
    // With Ignored the scope is not asked about edits at all, and the handler runs without a
    // question.
    if (m_editsNotUploaded == EditsNotUploaded::AskFirst && m_scope.hasEditsNotUploaded()) {
        // The button may be destroyed while the question is open, so after the co_await no member
        // may be used before self is checked.
        QPointer<SendRecipeSetButton> self(this);
        const AppLocalizations& texts = LocalizationsGetter::of(this);
        // See CODING_STYLE.md, "GCC 12 and co_await".
        auto question = GenericDialog::ask(this, texts.ok(), texts.sendStoredRecipesQuestion(),
                                           texts.buttonSendToOven());
        const bool confirmed = co_await std::move(question);
        if (!self || !confirmed)
            co_return;
    }
    // The first call builds the handler and the second runs it; send() does not wait for the
    // result.
    buildHandleSendRecipeSet(this, m_scope)();
}

void SendRecipeSetButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    StyledOutlinedIconButton::changeEvent(event);
}

void SendRecipeSetButton::retranslate() {
    setLabel(LocalizationsGetter::of(this).buttonSendToOven());
}
