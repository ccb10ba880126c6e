#pragma once

#include "ui/features/recipes/view/dialogs/recipes_status_dialog.h"

// "DOWNLOAD STATUS": "Downloading" while the recipes download, then "Download Complete" or
// the error as the holder has it.
class RecipesDownloadDialog : public RecipesStatusDialog {
    Q_OBJECT
public:
    RecipesDownloadDialog(RecipeCubit& cubit, QWidget* parent);

    // For a download that runs already; completes once the dialog has closed.
    static QCoro::Task<> show(QWidget* context, RecipeCubit& cubit);
};
