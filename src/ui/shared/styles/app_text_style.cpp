/*
 * Turns a text role into a QFont by overriding size, weight and spacing on a copy that keeps the
 * base family.
 */
#include "ui/shared/styles/app_text_style.h"

QFont AppTextStyle::font(const QFont& base) const {
    QFont result(base);
    result.setPixelSize(pixelSize);
    result.setWeight(weight);
    result.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return result;
}

AppTextStyle AppTextStyle::bold() const {
    AppTextStyle result = *this;
    result.weight = QFont::Bold;
    return result;
}
