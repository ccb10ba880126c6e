#include "core/features/category/utils/row_list_diff.h"

#include <algorithm>

namespace {
// A cursor over the shown rows of a hierarchy, forwards or backwards through its items.
class ShownRows {
public:
    ShownRows(const CategoryRecipeState& hierarchy, qsizetype start, int step)
        : m_hierarchy(hierarchy)
        , m_index(start)
        , m_step(step) {
        skipHidden();
    }

    // Whether the cursor stands on a shown row at or after the bound, in its direction.
    bool within(qsizetype bound) const {
        return m_index >= 0 && m_index < m_hierarchy.items.size() &&
               (m_step > 0 ? m_index < bound : m_index >= bound);
    }
    const MenuRow& row() const { return m_hierarchy.items.at(m_index); }
    qsizetype index() const { return m_index; }
    void advance() {
        m_index += m_step;
        skipHidden();
    }

private:
    void skipHidden() {
        while (m_index >= 0 && m_index < m_hierarchy.items.size() &&
               !m_hierarchy.isShown(m_hierarchy.items.at(m_index)))
            m_index += m_step;
    }

    const CategoryRecipeState& m_hierarchy;
    qsizetype m_index;
    int m_step;
};
} // namespace

void RowListDiff::insertInto(QList<MenuRow>& shown) const {
    shown.insert(first, inserted.size(), MenuRow{});
    std::copy(inserted.cbegin(), inserted.cend(), shown.begin() + first);
}

RowListDiff RowListDiff::between(const CategoryRecipeState& before,
                                 const CategoryRecipeState& after) {
    RowListDiff diff;
    ShownRows old(before, 0, 1);
    ShownRows now(after, 0, 1);
    const qsizetype oldEnd = before.items.size();
    const qsizetype newEnd = after.items.size();
    while (old.within(oldEnd) && now.within(newEnd) && old.row() == now.row()) {
        ++diff.first;
        old.advance();
        now.advance();
    }
    // The same from the back, not into the rows the front already matched.
    ShownRows oldBack(before, oldEnd - 1, -1);
    ShownRows newBack(after, newEnd - 1, -1);
    while (oldBack.within(old.index()) && newBack.within(now.index()) &&
           oldBack.row() == newBack.row()) {
        oldBack.advance();
        newBack.advance();
    }
    for (; old.within(oldBack.index() + 1); old.advance())
        ++diff.removed;
    for (; now.within(newBack.index() + 1); now.advance())
        diff.inserted.append(now.row());
    return diff;
}
