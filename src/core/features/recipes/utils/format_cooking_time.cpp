#include "core/features/recipes/utils/format_cooking_time.h"

QString formatCookingTime(qint64 seconds) {
    return QStringLiteral("%1m %2s")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
