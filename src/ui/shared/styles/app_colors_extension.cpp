/*
 * Supplies the dark set of extra colours and blends two sets for theme animations. lerp() passes
 * each pair of colours to lerpColor(), which blends red, green, blue and alpha separately.
 */
#include "ui/shared/styles/app_colors_extension.h"

#include "core/foundation/utils/material_palette.h"

#include <algorithm>
#include <cmath>

namespace {

// From 77 to 128 at t = 0.5 the value is 102.5, rounded to 103. The clamp matters when t leaves 0
// to 1: from 200 to 100 at t = -1 gives 300, which becomes 255.
int lerpComponent(int from, int to, double t) {
    return std::clamp(static_cast<int>(std::lround(from + (to - from) * t)), 0, 255);
}

QColor lerpColor(const QColor& from, const QColor& to, double t) {
    return QColor(
        lerpComponent(from.red(), to.red(), t), lerpComponent(from.green(), to.green(), t),
        lerpComponent(from.blue(), to.blue(), t), lerpComponent(from.alpha(), to.alpha(), t));
}

} // namespace

AppColorsExtension AppColorsExtension::dark() {
    // fromRgba() keeps the alpha in the top byte, so the two overlays stay translucent, with
    // alphas of 96 and 205 out of 255.
    return AppColorsExtension{
        .neutralColor = QColor::fromRgba(0xFF4D4D4D),
        .successColor = QColor::fromRgba(material_palette::green500),
        .imageOverlayColor = QColor::fromRgba(0x60000000),
        .disabledOverlayColor = QColor::fromRgba(0xCD000000),
        .mutedColor = QColor::fromRgba(0xFF808080),
    };
}

AppColorsExtension AppColorsExtension::lerp(const std::optional<AppColorsExtension>& other,
                                            double t) const {
    if (!other)
        return *this;
    // A colour added to the struct needs its line here too, or the blended result holds an invalid
    // QColor for it.
    return AppColorsExtension{
        .neutralColor = lerpColor(neutralColor, other->neutralColor, t),
        .successColor = lerpColor(successColor, other->successColor, t),
        .imageOverlayColor = lerpColor(imageOverlayColor, other->imageOverlayColor, t),
        .disabledOverlayColor = lerpColor(disabledOverlayColor, other->disabledOverlayColor, t),
        .mutedColor = lerpColor(mutedColor, other->mutedColor, t),
    };
}
