#pragma once

#include "ui/shared/dialogs/titled_dialog.h"

#include <optional>

class FilledErrorButton;
class OutlinedErrorButton;
class QLabel;

// Confirms a deletion under the error-coloured "DELETE RECIPE" band: the given message, or
// the standard two lines, over CANCEL and DELETE.
class RecipesDeleteDialog : public TitledDialog {
    Q_OBJECT
public:
    RecipesDeleteDialog(const std::optional<QString>& text, QWidget* parent);

    // True on DELETE; false on CANCEL or when closed otherwise. Without a text the standard
    // message shows.
    static QCoro::Task<bool> show(QWidget* context, std::optional<QString> text);

    QLabel* messageLabel() const { return m_message; }
    FilledErrorButton* cancelButton() const { return m_cancel; }
    OutlinedErrorButton* deleteButton() const { return m_delete; }

private:
    QLabel* m_message;
    FilledErrorButton* m_cancel;
    OutlinedErrorButton* m_delete;
};
