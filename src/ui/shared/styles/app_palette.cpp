/*
 * Translates an AppColorScheme into a QPalette. build() first sets colours without naming a group,
 * which covers active, inactive and disabled widgets alike, and then overwrites a few roles for
 * the disabled group alone. The second part has to stay last, or the general colours would replace
 * the disabled ones.
 */
#include "ui/shared/styles/app_palette.h"

namespace {

// Replaces the alpha rather than scaling it: a colour with alpha 229 given 97 ends at 97.
QColor withAlpha(QColor color, int alpha) {
    color.setAlpha(alpha);
    return color;
}

} // namespace

QPalette AppPalette::build(const AppColorScheme& scheme) {
    QPalette palette;
    palette.setColor(QPalette::Window, scheme.background);
    palette.setColor(QPalette::WindowText, scheme.onSurface);
    palette.setColor(QPalette::Base, scheme.surface);
    palette.setColor(QPalette::AlternateBase, scheme.surfaceVariant);
    palette.setColor(QPalette::Text, scheme.onSurface);
    palette.setColor(QPalette::PlaceholderText, withAlpha(scheme.onSurface, 150));
    palette.setColor(QPalette::Button, scheme.surfaceVariant);
    palette.setColor(QPalette::ButtonText, scheme.onSurface);
    palette.setColor(QPalette::BrightText, scheme.error);
    palette.setColor(QPalette::Highlight, scheme.primary);
    palette.setColor(QPalette::HighlightedText, scheme.onPrimary);
    palette.setColor(QPalette::ToolTipBase, scheme.surfaceVariant);
    palette.setColor(QPalette::ToolTipText, scheme.onSurface);
    palette.setColor(QPalette::Link, scheme.primary);
    palette.setColor(QPalette::LinkVisited, scheme.primary);
    // Fusion's bevels.
    palette.setColor(QPalette::Light, scheme.surfaceVariant.lighter(160));
    // lighter() scales brightness, so a grey of 39 becomes about 50 here, while white stays white
    // and shows no bevel.
    palette.setColor(QPalette::Midlight, scheme.surfaceVariant.lighter(130));
    palette.setColor(QPalette::Mid, scheme.surfaceVariant);
    palette.setColor(QPalette::Dark, scheme.surface);
    palette.setColor(QPalette::Shadow, scheme.background);

    // 97 of 255 is about 38% opacity.
    const QColor disabledText = withAlpha(scheme.onSurface, 97);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, withAlpha(scheme.primary, 0x4D));
    return palette;
}
