#pragma once

#include "ui/features/category/view/dialogs/category_progress_dialog.h"

// The progress and outcome of the menu upload: "Uploading", then "Upload Successful" or the
// error, the back-end's limit code as its catalogue text.
class CategoryUploadDialog : public CategoryProgressDialog {
    Q_OBJECT
public:
    CategoryUploadDialog(CategoryCubit& cubit, QWidget* parent);

    // Completes once the dialog is closed and the errors are cleared.
    static QCoro::Task<> show(QWidget* context, CategoryCubit& cubit);

private:
    Body bodyFor(const CategoryCubitState& state) const override;
};
