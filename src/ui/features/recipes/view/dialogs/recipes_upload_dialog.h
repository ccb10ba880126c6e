#pragma once

#include "ui/features/recipes/view/dialogs/recipes_status_dialog.h"

// "UPLOAD RECIPE": "Uploading" while the changes upload, then "Upload Successful" or the
// error; the back-end's recipe limit reads "Maximum limit of recipe is 100", and an upload
// refused while another download or upload ran says so.
class RecipesUploadDialog : public RecipesStatusDialog {
    Q_OBJECT
public:
    RecipesUploadDialog(RecipeCubit& cubit, QWidget* parent);

    // Opens in the loading state, then starts the upload, so that the dialog is up before
    // the request leaves; completes once the dialog has closed.
    static QCoro::Task<> show(QWidget* context, RecipeCubit& cubit,
                              std::function<QCoro::Task<>()> upload);

    static constexpr const char* recipeLimitError = "RECIPEANDCATEGORYLIMITERROR";
};
