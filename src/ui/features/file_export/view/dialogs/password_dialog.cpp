/*
 * Asks for a password in one of two ways. Without an attempt, the first submission closes the
 * dialog with the typed text; with one, each non-empty password goes to the attempt, and a refusal
 * keeps the dialog open. The form emits the text, tryPassword() decides what happens to it, and
 * m_trying blocks reject() from the start of a try to its end.
 */
#include "ui/features/file_export/view/dialogs/password_dialog.h"

#include "ui/features/file_export/view/dialogs/password_form.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/dialogs/dialog_title_bar.h"
#include "ui/shared/widgets/molecules/text_input.h"

#include <QLineEdit>
#include <QToolButton>

PasswordDialog::PasswordDialog(QWidget* parent, Attempt attempt)
    : TitledDialog(LocalizationsGetter::of(parent).filePassword(), TitleRow::Plain, parent)
    , m_form(new PasswordForm(this))
    , m_attempt(std::move(attempt)) {
    setObjectName(QStringLiteral("PasswordDialog"));
    connect(m_form, &PasswordForm::submitted, this, &PasswordDialog::tryPassword);
    setBody(m_form, QMargins(16, 8, 16, 16));
    setInitialFocus(m_form->passwordInput()->lineEdit());
}

QCoro::Task<std::optional<QString>> PasswordDialog::show(QWidget* context) {
    return answerOf<QString>(new PasswordDialog(context));
}

QCoro::Task<> PasswordDialog::ask(QWidget* context, Attempt attempt) {
    QCoro::Task<std::optional<QString>> answered =
        answerOf<QString>(new PasswordDialog(context, std::move(attempt)));
    co_await std::move(answered);
}

// Escape, the close button and the window system wait while a password is tried.
void PasswordDialog::reject() {
    if (m_trying)
        return;
    TitledDialog::reject();
}

void PasswordDialog::setTrying(bool trying) {
    m_trying = trying;
    m_form->setTrying(trying);
    titleBar()->closeButton()->setEnabled(!trying);
}

void PasswordDialog::tryPassword(const QString& password) {
    // An empty password never reaches the attempt: it closes the dialog at once, as any text does
    // when show() opened the dialog without an attempt.
    if (!m_attempt || password.isEmpty()) {
        finishWith(password);
        return;
    }
    setTrying(true);
    // The window that holds the dialog may take it away while the password is tried; then the
    // answer is dropped.
    QCoro::connect(m_attempt(password), this, [this](const std::optional<QString>& refusal) {
        // Unlocked first, so that after a refusal the import button, the close button and Escape
        // work again.
        setTrying(false);
        if (refusal)
            m_form->showRefusal(*refusal);
        else
            finishWith(QString());
    });
}
