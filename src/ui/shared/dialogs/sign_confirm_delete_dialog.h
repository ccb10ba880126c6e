#pragma once

#include "ui/shared/dialogs/titled_dialog.h"

class OutlinedErrorButton;
class TextInput;

// Asks the user to type the item's name exactly before delete can be pressed: same
// characters, same case, no trimming. The texts are fixed English in every language.
class SignConfirmDeleteDialog : public TitledDialog {
    Q_OBJECT
public:
    SignConfirmDeleteDialog(const QString& name, QWidget* parent);

    // True once the user typed the name and pressed delete; none when closed otherwise.
    static QCoro::Task<std::optional<bool>> show(QWidget* context, QString name);

    bool isNameConfirmed() const;
    TextInput* nameInput() const { return m_input; }
    OutlinedErrorButton* deleteButton() const { return m_delete; }

private:
    QString m_name;
    TextInput* m_input;
    OutlinedErrorButton* m_delete;
};
