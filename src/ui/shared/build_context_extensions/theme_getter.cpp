/*
 * Answers style questions from the one theme that AppThemes::installed() returns, whatever the
 * context; the context counts only for the layout rule, which measures its top-level window, and
 * for fonts, which start from its own font.
 */
#include "ui/shared/build_context_extensions/theme_getter.h"

#include "ui/shared/styles/app_themes.h"

#include <QApplication>
#include <QWidget>

#include <cmath>

namespace {

constexpr double mobileBreakpoint = 600;

} // namespace

AppTextTheme ThemeGetter::textTheme(const QWidget*) {
    return AppThemes::installed().textTheme;
}

AppColorScheme ThemeGetter::colorScheme(const QWidget*) {
    return AppThemes::installed().colorScheme;
}

AppColorsExtension ThemeGetter::appColors(const QWidget*) {
    const std::optional<AppColorsExtension> colors = AppThemes::installed().appColors;
    Q_ASSERT_X(colors.has_value(), "ThemeGetter::appColors",
               "the installed theme carries no AppColorsExtension");
    return colors.value_or(AppColorsExtension::dark());
}

bool ThemeGetter::isMobile(const QWidget* context) {
    if (!context)
        return false;
    return isMobileSize(QSizeF(context->window()->size()));
}

bool ThemeGetter::isMobileSize(const QSizeF& windowSize) {
    const double width = windowSize.width();
    const double height = windowSize.height();
    // std::min(300, NaN) returns 300, so without this check a window of unknown height would count
    // as mobile.
    if (std::isnan(width) || std::isnan(height))
        return false;
    // 800 by 500 is mobile through its height of 500; 600 by 900 is not, as the bound is
    // exclusive.
    return std::min(width, height) < mobileBreakpoint;
}

QFont ThemeGetter::font(const QWidget* context, const AppTextStyle& style) {
    const QFont base = context ? context->font() : QApplication::font();
    return style.font(base);
}
