/*
 * Asks before unsaved edits are lost, and answers true without a dialog when there are none. Both
 * public questions check the state first, choose a message and pass it to askToDiscard(), which
 * supplies the common title and button text. Neither reads the scope or the settings again after
 * the user has answered.
 */
#include "ui/shared/dialogs/unsaved_edits_question.h"

#include "core/app/app_scope.h"
#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/dialogs/generic_dialog.h"

QCoro::Task<bool> UnsavedEditsQuestion::mayDiscard(QWidget* context, const AppScope& scope,
                                                   Leaving leaving) {
    if (!scope.hasUnsavedEdits())
        co_return true;
    // The reason for leaving changes the message alone; the check and the meaning of the answer
    // are the same for both.
    const AppLocalizations& texts = LocalizationsGetter::of(context);
    // See CODING_STYLE.md, "GCC 12 and co_await".
    auto question =
        askToDiscard(context, leaving == Leaving::logOut ? texts.unsavedEditsLogoutMessage()
                                                         : texts.unsavedEditsCloseMessage());
    co_return co_await std::move(question);
}

QCoro::Task<bool> UnsavedEditsQuestion::mayChooseAnotherOven(QWidget* context,
                                                             const OvenSettingsCubit& settings) {
    if (!settings.state().hasUnsavedEdits())
        co_return true;
    auto question =
        askToDiscard(context, LocalizationsGetter::of(context).unsavedSettingsOtherOvenMessage());
    co_return co_await std::move(question);
}

// The message is taken by value, so the coroutine's frame holds its own copy and does not depend
// on the caller's string.
QCoro::Task<bool> UnsavedEditsQuestion::askToDiscard(QWidget* context, QString message) {
    const AppLocalizations& texts = LocalizationsGetter::of(context);
    auto question = GenericDialog::ask(context, texts.discard(), std::move(message),
                                       texts.discardRecipeChangesTitle());
    co_return co_await std::move(question);
}
