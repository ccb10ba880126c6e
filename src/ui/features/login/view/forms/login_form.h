#pragma once

#include "core/data/models/authenticated_user/authenticated_user.h"
#include "ui/features/login/view/forms/login_credentials.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>

class AppLocalizations;
class AppScope;
class ElidedLabel;
class FilledButton;
class LayoutModeWatcher;
class LineClampLabel;
class ProgressIndicator;
class QCheckBox;
class QLabel;
class QPushButton;
class TextInput;

// The credentials step: user name, password, the terms acceptance and the login button.
// A successful login hands the typed credentials and the user to the submit handler. From
// the press until that handler has finished, the button stays disabled and Enter is inert.
class LoginForm : public QWidget {
    Q_OBJECT
public:
    using SubmitHandler = std::function<QCoro::Task<>(const LoginCredentials& credentials,
                                                      const AuthenticatedUser& user)>;

    LoginForm(AppScope& scope, SubmitHandler onSubmit, QWidget* parent = nullptr);

    // Empties both fields, so that nothing typed stays behind the navigation frame.
    void clearFields();
    bool termsAccepted() const { return m_termsAccepted; }
    bool isSubmitting() const { return m_submitting; }

    // The text shown for the error of a failed login; none for no error.
    static std::optional<QString> errorTextFor(const AppLocalizations& texts,
                                               const std::optional<QString>& errorCode);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildAccessRequestRow();
    QWidget* buildTermsRow();
    bool canSubmit() const;
    QCoro::Task<> submit();
    void setTermsAccepted(bool accepted);
    void showError(const std::optional<QString>& errorCode);
    void refresh();
    void retranslate();
    void applyLayoutMode();
    void openAccessRequest();

    AppScope& m_scope;
    SubmitHandler m_onSubmit;
    LayoutModeWatcher* m_layoutMode;
    QLabel* m_title;
    TextInput* m_username;
    TextInput* m_password;
    LineClampLabel* m_error;
    LineClampLabel* m_requestAccount = nullptr;
    QPushButton* m_clickHere = nullptr;
    QCheckBox* m_terms = nullptr;
    ElidedLabel* m_termsLabel = nullptr;
    FilledButton* m_loginButton;
    ProgressIndicator* m_progress;
    std::optional<QString> m_errorCode;
    bool m_termsAccepted = false;
    bool m_submitting = false;
    bool m_focusGiven = false;
};
