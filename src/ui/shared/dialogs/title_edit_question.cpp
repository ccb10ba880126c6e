/*
 * Lets the caller go on at once when no title edit is pending, and otherwise asks the user first.
 */
#include "ui/shared/dialogs/title_edit_question.h"

#include "core/features/recipes/cubit/recipe_cubit.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/dialogs/generic_dialog.h"

#include <QPointer>

QCoro::Task<bool> TitleEditQuestion::mayDrop(QWidget* context, const RecipeCubit& cubit) {
    if (!cubit.state().hasPendingTitleEdit())
        co_return true;
    // The cubit may be destroyed while the question is open. The pointer is then null, and the
    // result is false even after a confirmation.
    QPointer<const RecipeCubit> holder(&cubit);
    const AppLocalizations& texts = LocalizationsGetter::of(context);
    // See CODING_STYLE.md, "GCC 12 and co_await".
    auto question = GenericDialog::ask(context, texts.ok(), texts.discardTitleEditMessage(),
                                       texts.discardRecipeChangesTitle());
    const bool confirmed = co_await std::move(question);
    co_return confirmed&& holder;
}
