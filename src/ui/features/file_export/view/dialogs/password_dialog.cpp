#include "ui/features/file_export/view/dialogs/password_dialog.h"

#include "ui/features/file_export/view/dialogs/password_form.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/widgets/molecules/text_input.h"

#include <QLineEdit>

PasswordDialog::PasswordDialog(QWidget* parent)
    : TitledDialog(LocalizationsGetter::of(parent).filePassword(), TitleRow::Plain, parent)
    , m_form(new PasswordForm(this)) {
    setObjectName(QStringLiteral("PasswordDialog"));
    connect(m_form, &PasswordForm::submitted, this,
            [this](const QString& password) { finishWith(password); });
    setBody(m_form, QMargins(16, 8, 16, 16));
    setInitialFocus(m_form->passwordInput()->lineEdit());
}

QCoro::Task<std::optional<QString>> PasswordDialog::show(QWidget* context) {
    return answerOf<QString>(new PasswordDialog(context));
}
