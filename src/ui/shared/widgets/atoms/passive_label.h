#pragma once

#include <QLabel>

// A label inside a button: clicks go through it to the button.
inline QLabel* createPassiveLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}
