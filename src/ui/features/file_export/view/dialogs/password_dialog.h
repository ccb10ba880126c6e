#pragma once

#include "ui/shared/dialogs/titled_dialog.h"

#include <QCoro/QCoroTask>

#include <optional>

class PasswordForm;

// Asks for the password of an oven's USB file.
class PasswordDialog : public TitledDialog {
    Q_OBJECT
public:
    explicit PasswordDialog(QWidget* parent);

    // The text as typed, possibly empty; none when closed with the close button.
    static QCoro::Task<std::optional<QString>> show(QWidget* context);

    PasswordForm* form() const { return m_form; }

private:
    PasswordForm* m_form;
};
