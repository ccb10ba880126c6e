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
    // button is pressed. While a password is tried nothing closes it, since the import it
    // tries goes on and its result comes to this dialog. Completes when it has closed.
    static QCoro::Task<> ask(QWidget* context, Attempt attempt);

    PasswordForm* form() const { return m_form; }

    void reject() override;

private:
    void tryPassword(const QString& password);
    void setTrying(bool trying);

    PasswordForm* m_form;
    Attempt m_attempt;
    bool m_trying = false;
};
