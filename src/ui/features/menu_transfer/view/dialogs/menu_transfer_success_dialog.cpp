/*
 * The progress dialog for saving, with a success text chosen by the caller. It only provides
 * texts; the base class follows the cubit and decides which of them is shown.
 */
#include "ui/features/menu_transfer/view/dialogs/menu_transfer_success_dialog.h"

#include "ui/shared/build_context_extensions/localizations_getter.h"

MenuTransferSuccessDialog::MenuTransferSuccessDialog(MenuTransferCubit& cubit,
                                                     const QString& successText, QWidget* parent)
    : MenuTransferProgressDialog(LocalizationsGetter::of(parent).savingChanges(), cubit, parent)
    , m_successText(successText) {
    setObjectName(QStringLiteral("MenuTransferSuccessDialog"));
    // Needs m_successText to be set already, since a state that is neither loading nor failed
    // shows it at once.
    follow();
}

QCoro::Task<> MenuTransferSuccessDialog::show(QWidget* context, MenuTransferCubit& cubit,
                                              QString successText) {
    co_await showUntilClosed(new MenuTransferSuccessDialog(cubit, successText, context));
}

MenuTransferProgressDialog::Body MenuTransferSuccessDialog::successBody() const {
    return Body{m_successText, DialogContent::Variant::success};
}

QString MenuTransferSuccessDialog::loadingText() const {
    return LocalizationsGetter::of(this).updatingLoading();
}
