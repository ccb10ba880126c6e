/*
 * Collects the ids and recipe numbers in use, separately for categories and recipes, and lets
 * FreeNumbers fill the gaps. A MenuNumbering object remembers what it has handed out, whereas the
 * static functions start afresh from the rows on each call and reserve nothing.
 */
#include "core/features/category/utils/menu_numbering.h"

namespace {
// The selector sees the whole row and the value function only its item; rows of the other kind
// leave no trace in the result.
template <typename Select, typename Value>
QList<qint64> valuesOf(const QList<MenuRow>& rows, Select selected, Value value) {
    QList<qint64> values;
    values.reserve(rows.size());
    for (const MenuRow& row : rows) {
        if (selected(row))
            values.append(value(*row.item));
    }
    return values;
}

bool isCategory(const MenuRow& row) {
    return row.isCategory();
}
bool isRecipe(const MenuRow& row) {
    return row.isRecipe();
}
qint64 idOf(const menu::HierarchyItem& item) {
    return item.id;
}
qint64 recipeNumberOf(const menu::HierarchyItem& item) {
    return item.recipeNumber;
}

QList<qint64> categoryIds(const QList<MenuRow>& rows) {
    return valuesOf(rows, isCategory, idOf);
}
QList<qint64> recipeIds(const QList<MenuRow>& rows) {
    return valuesOf(rows, isRecipe, idOf);
}
QList<qint64> recipeNumbers(const QList<MenuRow>& rows) {
    return valuesOf(rows, isRecipe, recipeNumberOf);
}
} // namespace

MenuNumbering::MenuNumbering(const QList<MenuRow>& rows)
    : m_categoryIds(categoryIds(rows))
    , m_recipeIds(recipeIds(rows))
    , m_recipeNumbers(recipeNumbers(rows)) {}

// Only the numbers of the item change here. With recipe ids 0, 1 and 3 in use, two recipes in
// succession get the ids 2 and 4, so one object has to serve a whole batch of copies.
menu::HierarchyItem MenuNumbering::renumbered(menu::HierarchyItem item) {
    if (item.type == menu::HierarchyItem::categoryType) {
        item.id = m_categoryIds.take();
        item.recipeNumber = 0;
    } else {
        item.id = m_recipeIds.take();
        item.recipeNumber = m_recipeNumbers.take();
    }
    return item;
}

// Asking twice with the same rows gives the same id; a caller that adds several rows needs a
// MenuNumbering object instead.
qint64 MenuNumbering::findFirstAvailableCategoryId(const QList<MenuRow>& rows) {
    return FreeNumbers::firstFree(categoryIds(rows));
}

qint64 MenuNumbering::findFirstAvailableRecipeId(const QList<MenuRow>& rows) {
    return FreeNumbers::firstFree(recipeIds(rows));
}

qint64 MenuNumbering::findFirstAvailableRecipeNumber(const QList<MenuRow>& rows) {
    return FreeNumbers::firstFree(recipeNumbers(rows));
}
