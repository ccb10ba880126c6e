#pragma once

#include "ui/features/menu_transfer/view/dialogs/menu_transfer_progress_dialog.h"

// "Saving changes" of the history page, opened as a revision is saved again as the newest
// menu: "Updating...", then the given success text or the error.
class MenuTransferSuccessDialog : public MenuTransferProgressDialog {
    Q_OBJECT
public:
    MenuTransferSuccessDialog(MenuTransferCubit& cubit, const QString& successText,
                              QWidget* parent);

    // Completes once the dialog is closed and the holder's error cleared.
    static QCoro::Task<> show(QWidget* context, MenuTransferCubit& cubit, QString successText);

private:
    Body successBody() const override;
    QString loadingText() const override;

    QString m_successText;
};
