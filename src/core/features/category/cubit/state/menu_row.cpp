#include "core/features/category/cubit/state/menu_row.h"

OrderedJsonObject MenuRow::toJson() const {
    OrderedJsonObject json;
    json.insert("rowId", static_cast<qint64>(rowId))
        .insert("parentRowId", static_cast<qint64>(parentRowId))
        .insert("item", item);
    return json;
}
