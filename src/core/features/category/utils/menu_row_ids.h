#pragma once

#include "core/features/category/cubit/state/menu_row.h"

// Hands out row ids, never the same twice and never noMenuRow.
class MenuRowIds {
public:
    MenuRowId next() { return MenuRowId{++m_last}; }

private:
    quint64 m_last = 0;
};
