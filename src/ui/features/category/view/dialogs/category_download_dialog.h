#pragma once

#include "ui/features/category/view/dialogs/category_progress_dialog.h"

// The progress and outcome of the reference menu's download: "Downloading", then
// "Download Complete" or the error's text.
class CategoryDownloadDialog : public CategoryProgressDialog {
    Q_OBJECT
public:
    CategoryDownloadDialog(CategoryCubit& cubit, QWidget* parent);

    // Completes once the dialog is closed and the errors are cleared.
    static QCoro::Task<> show(QWidget* context, CategoryCubit& cubit);

private:
    Body bodyFor(const CategoryCubitState& state) const override;
};
