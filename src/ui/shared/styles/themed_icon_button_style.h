#pragma once

#include "ui/shared/styles/button_style.h"

class QWidget;

// Small icon buttons in tables: at least 32 by 32 on the mobile layout.
class ThemedIconButtonStyle {
public:
    static ButtonStyle fromContext(const QWidget* context);
};
