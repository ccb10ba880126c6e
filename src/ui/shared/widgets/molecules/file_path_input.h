#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QToolButton;

// A label above a read-only path field and a folder button, and under them, when the owner
// refused the picked file, why. A tap on the field or the button emits pickRequested(); the
// owner opens the file dialog and sets the path it got.
class FilePathInput : public QWidget {
    Q_OBJECT
public:
    FilePathInput(const QString& label, bool disabled, const std::optional<QString>& path,
                  QWidget* parent = nullptr);

    void setLabel(const QString& label);
    void setPath(const std::optional<QString>& path);
    // In the error colour under the field; an empty text hides it.
    void setMessage(const QString& text);

    QLineEdit* pathField() const { return m_field; }
    QToolButton* folderButton() const { return m_button; }
    QLabel* messageLabel() const { return m_message; }

signals:
    void pickRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_label;
    QLineEdit* m_field;
    QToolButton* m_button;
    QLabel* m_message;
};
