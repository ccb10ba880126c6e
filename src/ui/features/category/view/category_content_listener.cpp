/*
 * Turns changes of the cubit's state into dialogs and hands their outcome back to the cubit. Every
 * state change reaches follow(), which lets only a new pair of error and action through to run();
 * from there showError() or handleAction() waits for a dialog and then clears the request in the
 * cubit. The runs are coroutines, so this widget may be gone when one resumes.
 */
#include "ui/features/category/view/category_content_listener.h"

#include "core/features/category/cubit/category_cubit.h"
#include "core/features/category/utils/category_errors.h"
#include "core/features/category/utils/working_menu_preview_source.h"
#include "ui/features/category/view/dialogs/new_category_dialog.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/dialogs/dialog_closure.h"
#include "ui/shared/dialogs/generic_dialog.h"
#include "ui/shared/dialogs/oven_preview_dialog.h"
#include "ui/shared/dialogs/preview_dialog.h"
#include "ui/shared/widgets/oven_preview/oven_preview_dialog_content.h"

#include <QVBoxLayout>

// Starts from the error and action the cubit has now, so a request already standing at
// construction opens no dialog.
CategoryContentListener::CategoryContentListener(CategoryCubit& cubit, QWidget* child,
                                                 QWidget* parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_last{cubit.state().dialogErrorMessage, cubit.state().currentAction} {
    setObjectName(QStringLiteral("categoryContentListener"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
    connect(&cubit, &CubitBase::stateChanged, this, &CategoryContentListener::follow);
}

QString
CategoryContentListener::getLocalizedErrorMessage(const QString& key,
                                                  const std::optional<QVariantMap>& payload) const {
    return category_errors::getLocalizedErrorMessage(LocalizationsGetter::of(this), key, payload);
}

void CategoryContentListener::follow() {
    const CategoryCubitState& state = m_cubit.state();
    const Request request{state.dialogErrorMessage, state.currentAction};
    if (request == m_last)
        return;
    // Stored before the run starts, so that a state change during the run is compared with this
    // request and not with the one before it.
    m_last = request;
    // Not awaited: the run goes on by itself while its dialog is open. It gets a copy of the
    // state, as the cubit's own may change meanwhile.
    run(state);
}

// With both an error and an action set, this run shows only the error.
QCoro::Task<> CategoryContentListener::run(CategoryCubitState state) {
    if (state.dialogErrorMessage)
        return showError(*state.dialogErrorMessage, state.errorPayload);
    return handleAction(std::move(state));
}

QCoro::Task<> CategoryContentListener::showError(QString key, std::optional<QVariantMap> payload) {
    // Bound before the dialog opens: the page may be gone when it closes.
    const QPointer<CategoryCubit> cubit(&m_cubit);
    // See CODING_STYLE.md, "GCC 12 and co_await".
    QString message = getLocalizedErrorMessage(key, payload);
    co_await GenericDialog::showError(this, std::move(message));
    // However it was closed, the error is done with, so the same error can be shown again.
    if (cubit)
        cubit->clearError();
}

QCoro::Task<> CategoryContentListener::handleAction(CategoryCubitState state) {
    // This widget can be destroyed during a wait, so members are used afterwards only while this
    // pointer still holds.
    const QPointer<CategoryContentListener> self(this);
    switch (state.currentAction) {
    case CategoryAction::none:
        // A change back to no action also ends here, leaving the cubit alone.
        co_return;
    case CategoryAction::newCategory:
    case CategoryAction::editCategory: {
        const bool editing = state.currentAction == CategoryAction::editCategory;
        std::optional<MenuRow> row;
        // An edit hands over the row selected when the action was raised; a new category starts
        // without one.
        if (editing)
            row = state.working.selectedItem;
        const std::optional<menu::CategoryModel> model =
            co_await NewCategoryDialog::show(this, m_cubit, std::move(row), state.isEditingEnabled);
        if (!self)
            co_return;
        // Without a model neither call is made, but the action is still cleared below.
        if (model && editing)
            m_cubit.updateCategory(*model);
        else if (model)
            m_cubit.addCategoryToWorking(*model);
        break;
    }
    case CategoryAction::preview: {
        // Fetched once, before the dialog opens, unlike the oven preview, which follows the
        // cubit's states.
        std::optional<history::RecipeCategory> category = m_cubit.previewCategory();
        std::optional<Recipe> recipe = m_cubit.previewRecipe();
        co_await PreviewDialog::show(this, std::move(category), std::move(recipe));
        break;
    }
    case CategoryAction::ovenPreview:
        co_await showOvenPreview();
        break;
    }
    // While the action stays set, asking for it again leaves the request equal to the last one and
    // opens nothing.
    if (self)
        m_cubit.clearAction();
}

// The working menu as it is at every state: a change while the preview is open shows at once.
QCoro::Task<> CategoryContentListener::showOvenPreview() {
    const QPointer<OvenPreviewDialog> dialog = new OvenPreviewDialog(
        std::make_shared<WorkingMenuPreviewSource>(m_cubit), OvenPreviewArrangement{}, this);
    // The content is the receiver, so the connection ends with it.
    connect(&m_cubit, &CubitBase::stateChanged, dialog->content(),
            &OvenPreviewDialogContent::refresh);
    // The pointer is null if the dialog was destroyed during the wait; then nothing is left to
    // delete.
    if (co_await openUntilFinished(dialog) && dialog)
        dialog->deleteLater();
}
