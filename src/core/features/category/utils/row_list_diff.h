#pragma once

#include "core/features/category/cubit/state/category_recipe_state.h"
#include "core/features/category/cubit/state/menu_row.h"

#include <QList>

// How the shown rows of a hierarchy changed from one state to the next, as one block: a list
// model that follows the state removes `removed` rows at `first` and puts `inserted` there.
// Every operation of the state holder changes one contiguous block of shown rows (an
// expansion, a collapse, a batch of copies, a deletion of one subtree, a rename); anything
// else comes out as one larger block. Checks, selection and expansion marks change no row:
// the model repaints for those.
struct RowListDiff {
    qsizetype first = 0;     // the shown rows before it stay
    qsizetype removed = 0;   // shown rows of the old state from first on that go
    QList<MenuRow> inserted; // shown rows of the new state that come at first

    bool operator==(const RowListDiff&) const = default;

    bool isEmpty() const { return removed == 0 && inserted.isEmpty(); }
    // The block put into the shown rows after the removed ones are gone, in one move.
    void insertInto(QList<MenuRow>& shown) const;

    // Linear in the rows of both states; only the inserted rows are copied.
    static RowListDiff between(const CategoryRecipeState& before, const CategoryRecipeState& after);
};
