/*
 * Converts between JSON and plain parts of a state: a flag read with a type check, a key set put
 * into code-unit order.
 */
#include "core/shared/cubit_contracts/state_json.h"

#include <algorithm>

JsonResult<bool> readStateFlag(const QJsonValue& value) {
    if (value.isUndefined() || value.isNull())
        return false;
    if (!value.isBool())
        return JsonError{QStringLiteral("must be a boolean")};
    return value.toBool();
}

QStringList sortedKeys(const QSet<QString>& keys) {
    QStringList list(keys.cbegin(), keys.cend());
    std::sort(list.begin(), list.end());
    return list;
}
