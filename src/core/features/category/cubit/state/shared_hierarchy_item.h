#pragma once

#include "core/data/models/category/hierarchy_item.h"

#include <memory>

// A row's wire form, shared by every copy of the row and never changed in place: copying a
// menu of rows copies no texts, and a changed row is a new item.
class SharedHierarchyItem {
public:
    SharedHierarchyItem();
    SharedHierarchyItem(menu::HierarchyItem item);

    const menu::HierarchyItem& operator*() const { return *m_item; }
    const menu::HierarchyItem* operator->() const { return m_item.get(); }

    bool operator==(const SharedHierarchyItem& other) const {
        return m_item == other.m_item || *m_item == *other.m_item;
    }

private:
    std::shared_ptr<const menu::HierarchyItem> m_item;
};
