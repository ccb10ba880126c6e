/*
 * Chooses by layout: the padding is 8 all round in both, while the minimum size and centring are
 * for mobile alone.
 */
#include "ui/shared/styles/themed_icon_button_style.h"

#include "ui/shared/build_context_extensions/theme_getter.h"

ButtonStyle ThemedIconButtonStyle::fromContext(const QWidget* context) {
    if (ThemeGetter::isMobile(context))
        return ButtonStyle{QSize(32, 32), std::nullopt, 8, 8, true};
    return ButtonStyle{std::nullopt, std::nullopt, 8, 8, false};
}
