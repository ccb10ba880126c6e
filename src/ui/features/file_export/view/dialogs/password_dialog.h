#pragma once

#include "ui/shared/dialogs/titled_dialog.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class PasswordForm;

// Asks for the password of an oven's USB file.
class PasswordDialog : public TitledDialog {
    Q_OBJECT
public:
    // Tries a password: none when it was taken, else the refusal to show.
    using Attempt = std::function<QCoro::Task<std::optional<QString>>(QString password)>;

    explicit PasswordDialog(QWidget* parent, Attempt attempt = {});

    // The text as typed, possibly empty; none when closed with the close button.
    static QCoro::Task<std::optional<QString>> show(QWidget* context);
    // Stays open while attempt refuses the passwords typed, showing each refusal, so that the
    // user can type another; closes once one is taken, an empty one is given or the close
    // button is pressed. Completes when it has closed.
    static QCoro::Task<> ask(QWidget* context, Attempt attempt);

    PasswordForm* form() const { return m_form; }

private:
    void tryPassword(const QString& password);

    PasswordForm* m_form;
    Attempt m_attempt;
};
