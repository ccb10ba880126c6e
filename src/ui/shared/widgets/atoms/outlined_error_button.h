#pragma once

#include <QPushButton>

// An outlined button in the error colour; disabled, its text fades to half.
class OutlinedErrorButton : public QPushButton {
    Q_OBJECT
public:
    explicit OutlinedErrorButton(const QString& text, QWidget* parent = nullptr)
        : QPushButton(text, parent) {}
};
