#pragma once

#include "ui/shared/styles/app_text_style.h"

// The roles of the Material 3 type scale that the shared elements use.
struct AppTextTheme {
    AppTextStyle headlineLarge;
    AppTextStyle titleLarge;
    AppTextStyle headlineSmall;
    AppTextStyle bodyLarge;
    AppTextStyle bodyMedium;
    AppTextStyle bodySmall;
    AppTextStyle labelLarge;

    // The standard Material 3 sizes.
    static AppTextTheme material3();

    bool operator==(const AppTextTheme&) const = default;
};
