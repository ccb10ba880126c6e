#include "core/features/recipes/utils/format_cooking_time.h"

#include <algorithm>

QString formatCookingTime(qint64 seconds) {
    // The form has no sign; a negative time from a file or the back-end reads as none.
    seconds = std::max<qint64>(seconds, 0);
    return QStringLiteral("%1m %2s")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
