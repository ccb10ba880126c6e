#pragma once

#include "core/data/convertors/ordered_json_object.h"
#include "core/data/models/category/hierarchy_item.h"

#include <QList>
#include <QString>

namespace menu {

// The body of the menu upload: a named revision of the menu rows; only ever written.
struct CategoryChanges {
    QString revisionName;
    QList<HierarchyItem> menu;

    bool operator==(const CategoryChanges&) const = default;

    OrderedJsonObject toJson() const;
    QString toString() const;
};

size_t qHash(const CategoryChanges& changes, size_t seed = 0);

} // namespace menu
