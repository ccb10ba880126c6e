#pragma once

#include <QWidget>

class FilledButton;
class TextInput;

// The password of an oven's USB file: a hidden field and the import button, which hands the
// text on as typed, empty included (an empty password ends the import).
class PasswordForm : public QWidget {
    Q_OBJECT
public:
    explicit PasswordForm(QWidget* parent = nullptr);

    TextInput* passwordInput() const { return m_password; }
    FilledButton* importButton() const { return m_import; }

signals:
    void submitted(const QString& password);

private:
    TextInput* m_password;
    FilledButton* m_import;
};
