#pragma once

#include "ui/shared/styles/button_style.h"

class QWidget;

// Outlined buttons with an icon, such as popup-menu buttons; wider limits on mobile.
class ThemedPrimaryOutlinedIconButtonStyle {
public:
    static ButtonStyle fromContext(const QWidget* context);
};
