#pragma once

#include "ui/shared/styles/app_color_scheme.h"

#include <QPalette>

// The colour scheme as a palette, so that what the style sheet leaves to Fusion (sliders,
// scroll bars, focus frames, selections) is drawn in the theme's colours too.
class AppPalette {
public:
    static QPalette build(const AppColorScheme& scheme);
};
