#pragma once

#include <QPushButton>

// A push button in the theme's filled look (every other push button is outlined).
class FilledButton : public QPushButton {
    Q_OBJECT
public:
    explicit FilledButton(const QString& text, QWidget* parent = nullptr)
        : QPushButton(text, parent) {}
};
