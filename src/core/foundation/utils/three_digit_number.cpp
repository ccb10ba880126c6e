#include "core/foundation/utils/three_digit_number.h"

QString threeDigitNumber(qint64 value) {
    // The sign stays in front of the zeros; the magnitude is taken unsigned so that the
    // smallest value has one too.
    const quint64 magnitude =
        value < 0 ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
    const QString digits = QString::number(magnitude).rightJustified(3, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

QString numberedLabel(qint64 number, const QString& name) {
    return threeDigitNumber(number) + QLatin1Char(' ') + name;
}
