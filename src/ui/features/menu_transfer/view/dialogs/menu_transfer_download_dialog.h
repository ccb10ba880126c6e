#pragma once

#include "ui/features/menu_transfer/view/dialogs/menu_transfer_progress_dialog.h"

// "Download" of the history page, opened as a list or a tree starts loading: "Downloading",
// then "Download Complete" or the error.
class MenuTransferDownloadDialog : public MenuTransferProgressDialog {
    Q_OBJECT
public:
    MenuTransferDownloadDialog(MenuTransferCubit& cubit, QWidget* parent);

    // Completes once the dialog is closed and the holder's error cleared.
    static QCoro::Task<> show(QWidget* context, MenuTransferCubit& cubit);

private:
    Body successBody() const override;
    QString loadingText() const override;
};
