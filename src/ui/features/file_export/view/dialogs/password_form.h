#pragma once

#include <QWidget>

class FilledButton;
class LineClampLabel;
class TextInput;

// The password of an oven's USB file: a hidden field, the refusal of the last password tried
// (hidden until there is one) and the import button, which hands the text on as typed, empty
// included (an empty password ends the import).
class PasswordForm : public QWidget {
    Q_OBJECT
public:
    explicit PasswordForm(QWidget* parent = nullptr);

    TextInput* passwordInput() const { return m_password; }
    FilledButton* importButton() const { return m_import; }
    LineClampLabel* refusalLabel() const { return m_refusal; }

    // While a password is tried the button is disabled and the last refusal hidden.
    void setTrying(bool trying);
    // Shown in the error colour under the field.
    void showRefusal(const QString& text);

signals:
    void submitted(const QString& password);

private:
    TextInput* m_password;
    LineClampLabel* m_refusal;
    FilledButton* m_import;
};
