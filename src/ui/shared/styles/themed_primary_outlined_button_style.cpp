/*
 * Mobile fixes the width at 128 and lets the height run from 48 to 72; otherwise there are no size
 * limits and the padding is 8 across and 16 down.
 */
#include "ui/shared/styles/themed_primary_outlined_button_style.h"

#include "ui/shared/build_context_extensions/theme_getter.h"

ButtonStyle ThemedPrimaryOutlinedButtonStyle::fromContext(const QWidget* context) {
    if (ThemeGetter::isMobile(context))
        return ButtonStyle{QSize(128, 48), QSize(128, 72), 4, 2, true};
    return ButtonStyle{std::nullopt, std::nullopt, 8, 16, false};
}
