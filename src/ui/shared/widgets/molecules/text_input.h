#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class TypingLimitValidator;

// A label, a gap of 4 and a one-line text field. The field is the text controller: the
// owner reads and writes it through text(), setText() and textChanged().
class TextInput : public QWidget {
    Q_OBJECT
public:
    struct Options {
        bool readOnly = false;
        bool obscure = false;
        bool digitsOnly = false;
        // Refuses typing past it, without cutting a longer text set through setText.
        std::optional<int> maxLength;
    };

    TextInput(const QString& label, const QString& hint, const Options& options,
              QWidget* parent = nullptr);
    TextInput(const QString& label, const QString& hint, QWidget* parent = nullptr);

    void setLabel(const QString& label);
    void setHint(const QString& hint);
    QString text() const;
    // A text longer than the maximum length stays whole; typing cannot lengthen it.
    void setText(const QString& text);
    // Read-only makes the field both read-only and disabled.
    void setReadOnly(bool readOnly);

    QLineEdit* lineEdit() const { return m_field; }
    QLabel* labelWidget() const { return m_label; }
    // "typed/maximum" under the field; nullptr without a maximum length.
    QLabel* counter() const { return m_counter; }

signals:
    void textChanged(const QString& text);

private:
    void updateCounter();

    QLabel* m_label;
    QLineEdit* m_field;
    QLabel* m_counter = nullptr;
    std::optional<int> m_maxLength;
    TypingLimitValidator* m_limit = nullptr;
};
