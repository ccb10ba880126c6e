#pragma once

#include "ui/shared/dialogs/dialog_host.h"

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

// Only an error changes the look: the error colour instead of the primary colour.
enum class GenericDialogType { confirmation, error, success };
// Which button closed a GenericDialog.
enum class GenericDialogResponse { confirm, dismiss };

// A message with a confirm button and, when a dismiss text is given, a dismiss button
// before it; border and buttons in the accent colour of the type.
class GenericDialog : public DialogHost {
    Q_OBJECT
public:
    struct Options {
        std::optional<QString> dismissButton;
        // Runs after the dialog has closed through the confirm button, and only then.
        std::function<void()> onConfirmButtonClick;
    };

    GenericDialog(const QString& confirmText, const QString& message, const QString& title,
                  GenericDialogType type, Options options, QWidget* parent);

    // The pressed button; none when the dialog was closed otherwise.
    static QCoro::Task<std::optional<GenericDialogResponse>>
    show(QWidget* context, QString confirmText, QString message, QString title,
         GenericDialogType type, Options options = {});

    // A question with a cancel button before the confirm button; true only for the confirm
    // button.
    static QCoro::Task<bool> ask(QWidget* context, QString confirmText, QString message,
                                 QString title);
    // An error under the title "ERROR" with an OK button; completes once it has closed.
    static QCoro::Task<> showError(QWidget* context, QString message);

    static QColor accentColor(const QWidget* context, GenericDialogType type);

    QLabel* titleLabel() const { return m_title; }
    QLabel* messageLabel() const { return m_message; }
    QPushButton* confirmButton() const { return m_confirm; }
    // nullptr without a dismiss text.
    QPushButton* dismissButton() const { return m_dismiss; }

    QSize sizeHint() const override;

private:
    QPushButton* createButton(const QString& text, const char* objectName, GenericDialogType type);

    QLabel* m_title;
    QLabel* m_message;
    QPushButton* m_dismiss = nullptr;
    QPushButton* m_confirm;
    std::function<void()> m_onConfirm;
};
