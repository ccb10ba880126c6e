#pragma once

#include "core/features/category/cubit/state/menu_row.h"

// Hands out row ids, never the same twice and never 0.
class MenuRowIds {
public:
    MenuRowId next() { return ++m_last; }

private:
    MenuRowId m_last = 0;
};
