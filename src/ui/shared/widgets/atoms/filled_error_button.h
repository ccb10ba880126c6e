#pragma once

#include <QPushButton>

// A filled button in the error colour, for destructive confirmations.
class FilledErrorButton : public QPushButton {
    Q_OBJECT
public:
    explicit FilledErrorButton(const QString& text, QWidget* parent = nullptr)
        : QPushButton(text, parent) {}
};
