/*
 * Runs the recipe page's flows as coroutines that alternate dialogs with calls on the recipe
 * cubit. The page or the cubit can be destroyed while a dialog is open, so the flows hold
 * QPointers and check what they still need after an await. Where a title edit could be lost,
 * TitleEditQuestion comes first and a refusal ends the flow; download asks its own question, based
 * on the count of unsaved changes.
 */
#include "ui/features/recipes/view/recipe_page_actions.h"

#include "core/features/recipes/cubit/recipe_cubit.h"
#include "ui/features/recipes/view/dialogs/recipes_delete_dialog.h"
#include "ui/features/recipes/view/dialogs/recipes_download_dialog.h"
#include "ui/features/recipes/view/dialogs/recipes_filter_dialog.h"
#include "ui/features/recipes/view/dialogs/recipes_upload_dialog.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/dialogs/create_revision_dialog.h"
#include "ui/shared/dialogs/generic_dialog.h"
#include "ui/shared/dialogs/title_edit_question.h"

#include <QPointer>
#include <QWidget>

// See CODING_STYLE.md, "GCC 12 and co_await".
namespace recipe_page_actions {

QCoro::Task<> download(QWidget* context, RecipeCubit& cubit) {
    QPointer<QWidget> page(context);
    QPointer<RecipeCubit> holder(&cubit);
    // With 0 changes no question is asked, 1 takes the singular message, and 3 puts "3" into the
    // plural one.
    if (const qsizetype changes = cubit.state().unsavedChangesCount(); changes > 0) {
        const AppLocalizations& texts = LocalizationsGetter::of(context);
        QString message = changes == 1
                              ? texts.discardRecipeChangeMessage()
                              : texts.discardRecipeChangesMessage(QString::number(changes));
        auto question = GenericDialog::ask(context, texts.buttonDownload(), std::move(message),
                                           texts.discardRecipeChangesTitle());
        const bool confirmed = co_await std::move(question);
        if (!confirmed || !page || !holder)
            co_return;
    }
    if (page && holder)
        co_await RecipesDownloadDialog::show(page, *holder);
    // Also reached when the page was gone and no download dialog opened.
    if (holder)
        holder->clearError();
}

QCoro::Task<> leaveRecipe(QWidget* context, RecipeCubit& cubit, std::function<void()> leave) {
    QCoro::Task<bool> asked = TitleEditQuestion::mayDrop(context, cubit);
    // leave runs after the question has closed, possibly much later, so it must check for itself
    // that what it uses still exists.
    const bool agreed = co_await std::move(asked);
    if (agreed)
        leave();
}

QCoro::Task<> selectRecipe(QWidget* context, RecipeCubit& cubit, QString deviceUuid) {
    const RecipeCubitState& state = cubit.state();
    // Choosing the recipe already selected would otherwise ask about dropping its own edit.
    // Without a pending edit the same choice goes on and selects it again.
    if (state.selectedRecipe && state.selectedRecipe->deviceUuid == deviceUuid &&
        state.hasPendingTitleEdit())
        co_return;
    QPointer<RecipeCubit> holder(&cubit);
    std::function<void()> select = [holder, deviceUuid] {
        if (holder)
            holder->selectRecipe(deviceUuid);
    };
    co_await leaveRecipe(context, cubit, std::move(select));
}

QCoro::Task<> createNew(QWidget* context, RecipeCubit& cubit) {
    QPointer<QWidget> page(context);
    QPointer<RecipeCubit> holder(&cubit);
    // page may be null by the time this runs; addNewRecipe still creates the recipe then and only
    // skips the message.
    std::function<void()> create = [page, holder] {
        if (holder)
            addNewRecipe(page, *holder);
    };
    co_await leaveRecipe(context, cubit, std::move(create));
}

void addNewRecipe(QWidget* context, RecipeCubit& cubit) {
    // The creation comes first in the condition, so it is tried with or without a context.
    if (!cubit.createLocalRecipe() && context)
        GenericDialog::showError(context, LocalizationsGetter::of(context).noFreeRecipeNumber());
}

QCoro::Task<> filter(QWidget* context, RecipeCubit& cubit) {
    QPointer<RecipeCubit> holder(&cubit);
    // Copied before the await, as the cubit's state can change while the dialog is open.
    std::optional<QString> current = cubit.state().recipeNameFilter;
    const std::optional<QString> answer =
        co_await RecipesFilterDialog::show(context, std::move(current));
    // An empty answer is passed on as the new filter; a cancelled dialog leaves the current one in
    // place.
    if (answer && holder)
        holder->setRecipeNameFilter(*answer);
}

QCoro::Task<> deleteChecked(QWidget* context, RecipeCubit& cubit) {
    QPointer<QWidget> page(context);
    QPointer<RecipeCubit> holder(&cubit);
    // The delete clears the selection, whichever recipes are checked.
    QCoro::Task<bool> asked = TitleEditQuestion::mayDrop(context, cubit);
    const bool agreed = co_await std::move(asked);
    if (!agreed || !page)
        co_return;
    // Left empty on purpose: the dialog then shows its standard message.
    std::optional<QString> standardMessage;
    const bool confirmed = co_await RecipesDeleteDialog::show(context, std::move(standardMessage));
    // Only the cubit is checked here, as the deletion needs no widget.
    if (confirmed && holder)
        holder->deleteCheckedRecipes();
}

QCoro::Task<> upload(QWidget* context, RecipeCubit& cubit) {
    QPointer<QWidget> page(context);
    QPointer<RecipeCubit> holder(&cubit);
    // The upload sends what Apply recorded, and the back-end's list then replaces the selection.
    QCoro::Task<bool> asked = TitleEditQuestion::mayDrop(context, cubit);
    const bool agreed = co_await std::move(asked);
    if (!agreed || !page)
        co_return;
    const std::optional<QString> name = co_await CreateRevisionDialog::show(context);
    // A page that was hidden while the name was being entered ends the flow as well, so no upload
    // dialog opens over it.
    if (!name || !page || !page->isVisible() || !holder)
        co_return;
    // Holds its own copy of the name and a guarded pointer, and does nothing if the cubit has gone
    // before the upload starts.
    std::function<QCoro::Task<>()> startUpload = [holder, revisionName = *name]() -> QCoro::Task<> {
        if (holder)
            co_await holder->createChanges(revisionName);
    };
    co_await RecipesUploadDialog::show(page, *holder, std::move(startUpload));
}

} // namespace recipe_page_actions
