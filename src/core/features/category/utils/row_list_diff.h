#pragma once

#include "core/features/category/cubit/state/menu_row.h"

#include <QList>

// The one block in which two lists of shown rows differ, so that a list model can remove and
// insert just that block when the menu editor's state changes. Every operation of the state
// holder changes one contiguous block of the shown rows (an expansion, a collapse, a batch
// of copies, a deletion of one subtree); anything else comes out as one larger block.
struct RowListDiff {
    qsizetype first = 0;    // rows before it are the same in both lists
    qsizetype removed = 0;  // rows of the old list from first on that go
    qsizetype inserted = 0; // rows of the new list from first on that come

    bool operator==(const RowListDiff&) const = default;

    bool isEmpty() const { return removed == 0 && inserted == 0; }

    // Linear in the lengths of both lists.
    static RowListDiff between(const QList<MenuRow>& before, const QList<MenuRow>& after);
};
