#pragma once

#include "ui/shared/styles/app_theme.h"

#include <QSizeF>

class QWidget;

// How a screen element reaches the installed theme and the layout rule. The context is
// any widget; its window decides the layout.
class ThemeGetter {
public:
    static AppTextTheme textTheme(const QWidget* context);
    static AppColorScheme colorScheme(const QWidget* context);
    // The installed theme must carry the extension; a theme without one is a programming
    // error (asserted), answered in release builds with the dark colours.
    static AppColorsExtension appColors(const QWidget* context);
    static bool isMobile(const QWidget* context);
    static bool isNotMobile(const QWidget* context) { return !isMobile(context); }

    // The rule itself: the shorter side is under 600 logical pixels. A side that is not a
    // number never counts as mobile.
    static bool isMobileSize(const QSizeF& windowSize);
    static QFont font(const QWidget* context, const AppTextStyle& style);
};
