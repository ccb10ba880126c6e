#pragma once

#include <QWidget>

class QLabel;

// A label, a gap of 4 and an input (usually a DropdownInput) over the full width.
class FormControl : public QWidget {
    Q_OBJECT
public:
    FormControl(const QString& label, QWidget* input, QWidget* parent = nullptr);

    void setLabel(const QString& label);
    QLabel* labelWidget() const { return m_label; }
    QWidget* input() const { return m_input; }

private:
    QLabel* m_label;
    QWidget* m_input;
};
