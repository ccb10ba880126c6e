/*
 * Creates the shared immutable item behind a row.
 */
#include "core/features/category/cubit/state/shared_hierarchy_item.h"

SharedHierarchyItem::SharedHierarchyItem() {
    // Default-constructed rows all share this one empty item instead of allocating their own.
    static const auto empty = std::make_shared<const menu::HierarchyItem>();
    m_item = empty;
}

SharedHierarchyItem::SharedHierarchyItem(menu::HierarchyItem item)
    : m_item(std::make_shared<const menu::HierarchyItem>(std::move(item))) {}
