/*
 * Writes the four channels as integers, so half-transparent black gives "rgba(0, 0, 0, 128)".
 */
#include "ui/shared/styles/css_color.h"

QString cssColor(const QColor& color) {
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}
