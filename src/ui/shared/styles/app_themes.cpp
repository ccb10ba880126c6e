/*
 * Builds the dark and light themes and installs one of them on the application. apply() keeps the
 * theme in a dynamic property of the QApplication object and derives the palette, font and style
 * sheet from it; installed() reads the same property back. That property is the only state the two
 * share.
 */
#include "ui/shared/styles/app_themes.h"

#include "ui/shared/styles/app_palette.h"
#include "ui/shared/styles/app_style_sheet.h"

#include <QApplication>
#include <QStyleFactory>

namespace {

constexpr char themeProperty[] = "kmvAppTheme";

AppColorScheme darkScheme() {
    const QColor black = QColor::fromRgba(0xFF000000);
    const QColor white = QColor::fromRgba(0xFFFFFFFF);
    // fromRgba() reads 0xAARRGGBB and keeps the alpha, which the QColor(QRgb) constructor would
    // ignore. 0xE5 is 229 of 255, a white at about 90%.
    const QColor onSurface = QColor::fromRgba(0xE5FFFFFF);
    return AppColorScheme{
        .isDark = true,
        .primary = QColor::fromRgba(0xFF00B7F1),
        .onPrimary = black,
        .primaryContainer = QColor::fromRgba(0xFF333333),
        .onPrimaryContainer = onSurface,
        .secondary = QColor::fromRgba(0xFFBE6D12),
        .onSecondary = black,
        .error = QColor::fromRgba(0xFFFF4133),
        .onError = black,
        .background = black,
        .onBackground = white,
        .surface = QColor::fromRgba(0xFF1A1A1A),
        .onSurface = onSurface,
        .surfaceVariant = QColor::fromRgba(0xFF272727),
        .onSurfaceVariant = onSurface,
        .outline = QColor::fromRgba(0xFF176082),
    };
}

// The light scheme sets only the main roles; the others fall back as the toolkit does.
AppColorScheme lightScheme() {
    const QColor black = QColor::fromRgba(0xFF000000);
    const QColor white = QColor::fromRgba(0xFFFFFFFF);
    const QColor primary = QColor::fromRgba(0xFF00B7F1);
    // Background, surface and surfaceVariant are all white here, so only borders and state colours
    // set elements apart.
    return AppColorScheme{
        .isDark = false,
        .primary = primary,
        .onPrimary = white,
        .primaryContainer = primary,
        .onPrimaryContainer = white,
        .secondary = QColor::fromRgba(0xFFBE6D12),
        .onSecondary = black,
        .error = QColor::fromRgba(0xFFB00020),
        .onError = white,
        .background = white,
        .onBackground = black,
        .surface = white,
        .onSurface = black,
        .surfaceVariant = white,
        .onSurfaceVariant = black,
        .outline = black,
    };
}

} // namespace

AppTheme AppThemes::darkTheme() {
    return AppTheme{
        .fontFamily = QStringLiteral("Segoe UI"),
        .colorScheme = darkScheme(),
        .textTheme = AppTextTheme::material3(),
        .hasComponentThemes = true,
        .appColors = AppColorsExtension::dark(),
    };
}

AppTheme AppThemes::lightTheme() {
    return AppTheme{
        .fontFamily = {},
        .colorScheme = lightScheme(),
        .textTheme = AppTextTheme::material3(),
        .hasComponentThemes = false,
        .appColors = std::nullopt,
    };
}

void AppThemes::apply(QApplication& application, const AppTheme& theme) {
    // Stored first, so that code reacting to the style, palette or font changes below already gets
    // the new theme from installed().
    application.setProperty(themeProperty, QVariant::fromValue(theme));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Follows setStyle(), because a change of style can reset the application palette.
    QApplication::setPalette(AppPalette::build(theme.colorScheme));
    QFont font = QApplication::font();
    // An empty family leaves the application font's current family in place.
    if (!theme.fontFamily.isEmpty())
        font.setFamilies({theme.fontFamily});
    QApplication::setFont(theme.textTheme.bodyMedium.font(font));
    application.setStyleSheet(AppStyleSheet::build(theme));
}

AppTheme AppThemes::installed() {
    // The property is invalid before apply() has run, and qApp is null before the application
    // exists; both cases end in the dark theme.
    const QVariant theme = qApp ? qApp->property(themeProperty) : QVariant();
    return theme.canConvert<AppTheme>() ? theme.value<AppTheme>() : darkTheme();
}
