#pragma once

#include "ui/shared/styles/button_style.h"

class QWidget;

// Outlined buttons of page headers and footers: fixed-width tiles on the mobile layout.
class ThemedPrimaryOutlinedButtonStyle {
public:
    static ButtonStyle fromContext(const QWidget* context);
};
