#pragma once

#include "ui/features/recipes/view/dialogs/recipes_status_dialog.h"

// "DOWNLOAD STATUS": "Downloading" while the recipes download, then "Download Complete" or
// the error as the holder has it.
class RecipesDownloadDialog : public RecipesStatusDialog {
    Q_OBJECT
public:
    RecipesDownloadDialog(RecipeCubit& cubit, QWidget* parent);

    // Downloads the recipes while it is open and completes once it has closed. It waits for
    // this download itself: the refresh a menu upload starts may end the holder's loading
    // flag first, and its answer is not this download's outcome.
    static QCoro::Task<> show(QWidget* context, RecipeCubit& cubit);
};
