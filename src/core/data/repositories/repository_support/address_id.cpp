/*
 * Narrows a 64-bit record id to int, giving none where the cast would change it.
 */
#include "core/data/repositories/repository_support/address_id.h"

#include <limits>

std::optional<int> addressableId(qint64 id) {
    // 2147483647 still passes, 2147483648 does not.
    if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(id);
}

QString unaddressableId(qint64 id) {
    return QStringLiteral("The id %1 cannot be addressed").arg(id);
}
