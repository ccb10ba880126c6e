#include "ui/shared/dialogs/unsaved_edits_question.h"

#include "core/app/app_scope.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/dialogs/generic_dialog.h"

QCoro::Task<bool> UnsavedEditsQuestion::mayDiscard(QWidget* context, const AppScope& scope,
                                                   Leaving leaving) {
    if (!scope.hasUnsavedEdits())
        co_return true;
    const AppLocalizations& texts = LocalizationsGetter::of(context);
    QString message = leaving == Leaving::logOut ? texts.unsavedEditsLogoutMessage()
                                                 : texts.unsavedEditsCloseMessage();
    // See CODING_STYLE.md, "GCC 12 and co_await".
    auto question = GenericDialog::ask(context, texts.discard(), std::move(message),
                                       texts.discardRecipeChangesTitle());
    co_return co_await std::move(question);
}
