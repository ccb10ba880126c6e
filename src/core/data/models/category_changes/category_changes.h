#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/models/category/hierarchy_item.h"

#include <QList>
#include <QString>

#include <tuple>

namespace menu {

// The body of the menu upload: a named revision of the menu rows; only ever written.
struct CategoryChanges : FieldListRecord<CategoryChanges> {
    static constexpr const char* recordName = "CategoryChanges";

    QString revisionName;
    QList<HierarchyItem> menu;

    static constexpr auto fields = std::tuple{
        field("revisionName", &CategoryChanges::revisionName),
        field("menu", &CategoryChanges::menu),
    };

    bool operator==(const CategoryChanges&) const = default;
};

} // namespace menu
