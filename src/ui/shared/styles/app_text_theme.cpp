/*
 * Supplies fixed values for the type scale; each entry gives pixel size, weight and letter
 * spacing, in AppTextStyle's member order.
 */
#include "ui/shared/styles/app_text_theme.h"

AppTextTheme AppTextTheme::material3() {
    return AppTextTheme{
        .headlineLarge = {32, QFont::Normal, 0},
        .titleLarge = {22, QFont::Normal, 0},
        .headlineSmall = {24, QFont::Normal, 0},
        .bodyLarge = {16, QFont::Normal, 0.5},
        .bodyMedium = {14, QFont::Normal, 0.25},
        .bodySmall = {12, QFont::Normal, 0.4},
        .labelLarge = {14, QFont::Medium, 0.1},
    };
}
