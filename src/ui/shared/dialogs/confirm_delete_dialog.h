#pragma once

#include "ui/shared/dialogs/titled_dialog.h"

class OutlinedErrorButton;

// Asks whether an item may be removed. The texts are fixed English in every language.
class ConfirmDeleteDialog : public TitledDialog {
    Q_OBJECT
public:
    explicit ConfirmDeleteDialog(QWidget* parent);

    // True once the user pressed delete; none when the dialog was closed otherwise.
    static QCoro::Task<std::optional<bool>> show(QWidget* context);

    OutlinedErrorButton* deleteButton() const { return m_delete; }

private:
    OutlinedErrorButton* m_delete;
};
