/*
 * Redraws the dialog's body from the cubit's state on every stateChanged, and clears the cubit's
 * error after closing.
 */
#include "ui/features/category/view/dialogs/category_progress_dialog.h"

#include "core/features/category/cubit/category_cubit.h"

CategoryProgressDialog::CategoryProgressDialog(const QString& title, CategoryCubit& cubit,
                                               QWidget* parent)
    : ContentDialog(title, parent)
    , m_cubit(&cubit) {
    connect(&cubit, &CubitBase::stateChanged, this, &CategoryProgressDialog::follow);
}

void CategoryProgressDialog::follow() {
    if (!m_cubit)
        return;
    const Body body = bodyFor(m_cubit->state());
    showContent(body.text, body.variant);
}

QCoro::Task<> CategoryProgressDialog::showUntilClosed(CategoryProgressDialog* dialog) {
    // Copied before the wait, so the code after it does not touch the dialog, and guarded in case
    // the cubit goes first.
    const QPointer<CategoryCubit> cubit = dialog->m_cubit;
    co_await openUntilClosed(dialog);
    if (cubit)
        cubit->clearError();
}
