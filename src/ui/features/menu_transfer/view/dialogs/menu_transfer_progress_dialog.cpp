/*
 * Keeps a dialog's body in step with the cubit: each state change runs follow, which has bodyFor
 * turn the state into a text and a variant for showContent.
 */
#include "ui/features/menu_transfer/view/dialogs/menu_transfer_progress_dialog.h"

#include "core/features/menu_transfer/cubit/menu_transfer_cubit.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"

MenuTransferProgressDialog::MenuTransferProgressDialog(const QString& title,
                                                       MenuTransferCubit& cubit, QWidget* parent)
    : ContentDialog(title, parent)
    , m_cubit(&cubit) {
    connect(&cubit, &CubitBase::stateChanged, this, &MenuTransferProgressDialog::follow);
}

QCoro::Task<> MenuTransferProgressDialog::showUntilClosed(MenuTransferProgressDialog* dialog) {
    // Copied before the wait, as the dialog may be gone after it; it turns null if the cubit is
    // destroyed meanwhile.
    const QPointer<MenuTransferCubit> cubit = dialog->m_cubit;
    co_await openUntilClosed(dialog);
    if (cubit)
        cubit->clearError();
}

MenuTransferProgressDialog::Body
MenuTransferProgressDialog::bodyFor(const MenuTransferState& state) const {
    // The order matters: loading hides an error still in the state, and treeOfEarlierLogin has to
    // be caught before the general case, which would show that marker as it is.
    if (state.isLoading)
        return Body{loadingText(), DialogContent::Variant::loading};
    if (state.errorMessage == QLatin1String(MenuTransferState::treeOfEarlierLogin))
        return Body{LocalizationsGetter::of(this).revisionLoadedBeforeLogin(),
                    DialogContent::Variant::error};
    if (state.errorMessage)
        return Body{*state.errorMessage, DialogContent::Variant::error};
    return successBody();
}

void MenuTransferProgressDialog::follow() {
    if (!m_cubit)
        return;
    const Body body = bodyFor(m_cubit->state());
    showContent(body.text, body.variant);
}
