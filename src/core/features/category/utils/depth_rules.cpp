/*
 * Cuts a selection out of a menu hierarchy and measures it against the depth limits. flatten gives
 * each chosen row a new place according to which of its ancestors are chosen too;
 * MenuPlacement::manyToParent then runs the span and category checks on that list before it places
 * copies. Nothing here keeps state: the functions rely on row ids, parent row ids and item depths
 * that agree with each other.
 */
#include "core/features/category/utils/depth_rules.h"

#include "core/l10n/app_localizations.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace depth_rules {

namespace {
MenuRow atTopLevel(const MenuRow& row) {
    return row.movedTo(noMenuRow, QString(), 0);
}

MenuRow oneLevelBelow(const MenuRow& row, const MenuRow& parent) {
    return row.movedTo(parent.rowId, parent.item->uniqueId(), 1);
}

QString counted(qsizetype count, const QString& one, const QString& many) {
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}
} // namespace

QList<MenuRow> flatten(const CategoryRecipeState& hierarchy, const QSet<MenuRowId>& chosen) {
    const QList<MenuRow>& rows = hierarchy.items;
    QHash<MenuRowId, qsizetype> indexOf;
    indexOf.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        indexOf.insert(rows.at(i).rowId, i);
    const auto parentOf = [&](const MenuRow& row) -> const MenuRow* {
        const auto found = indexOf.constFind(row.parentRowId);
        return found == indexOf.cend() ? nullptr : &rows.at(*found);
    };
    // Accepts null, so a row whose parent is not found counts as one with an unchosen parent.
    const auto isChosen = [&](const MenuRow* row) { return row && chosen.contains(row->rowId); };

    QList<MenuRow> flat;
    for (const MenuRow& row : rows) {
        if (!chosen.contains(row.rowId))
            continue;
        const MenuRow* parent = parentOf(row);
        switch (row.item->depth) {
        case 0:
            flat.append(row);
            break;
        case 1:
            flat.append(isChosen(parent) ? row : atTopLevel(row));
            break;
        case 2: {
            const MenuRow* grandparent = parent ? parentOf(*parent) : nullptr;
            if (isChosen(parent)) {
                // With the parent chosen but not the grandparent, the parent itself has moved up
                // to depth 0. The row therefore keeps its parent id and key and only goes from
                // depth 2 to 1.
                flat.append(isChosen(grandparent)
                                ? row
                                : row.movedTo(row.parentRowId, row.item->parent, 1));
            } else {
                // With the grandparent chosen but not the parent, the row skips the missing level:
                // a recipe at depth 2 lands at depth 1 directly under the grandparent.
                flat.append(isChosen(grandparent) ? oneLevelBelow(row, *grandparent)
                                                  : atTopLevel(row));
            }
            break;
        }
        default:
            break;
        }
    }
    return flat;
}

qint64 getDepthDelta(const QList<MenuRow>& rows) {
    if (rows.isEmpty())
        return 0;
    // The iterators can be dereferenced only because the empty list has returned already. Depths 0
    // to 2 give 2 - 0 + 1 = 3, and rows that all share one depth give 1.
    const auto [shallowest, deepest] =
        std::minmax_element(rows.cbegin(), rows.cend(), [](const MenuRow& a, const MenuRow& b) {
            return a.item->depth < b.item->depth;
        });
    return deepest->item->depth - shallowest->item->depth + 1;
}

bool hasCategoriesInList(const QList<MenuRow>& rows) {
    return std::any_of(rows.cbegin(), rows.cend(),
                       [](const MenuRow& row) { return row.isCategory(); });
}

bool hasCategoryWithSubcategoryInList(const QList<MenuRow>& rows) {
    // Holds only the categories passed so far, so a parent has to come before its children in the
    // list for the pair to be found.
    QSet<MenuRowId> categories;
    for (const MenuRow& row : rows) {
        if (!row.isCategory())
            continue;
        if (categories.contains(row.parentRowId))
            return true;
        categories.insert(row.rowId);
    }
    return false;
}

QString getDragDropCheckedDescription(const AppLocalizations& texts, const QList<MenuRow>& rows) {
    qsizetype categories = 0;
    qsizetype subcategories = 0;
    qsizetype recipes = 0;
    for (const MenuRow& row : rows) {
        if (row.isRecipe())
            ++recipes;
        else if (row.isCategory())
            ++(row.item->depth == 0 ? categories : subcategories);
    }
    QStringList parts;
    if (categories > 0)
        parts.append(counted(categories, texts.category(), texts.categories()));
    if (subcategories > 0)
        parts.append(counted(subcategories, texts.subcategory(), texts.subcategories()));
    if (recipes > 0)
        parts.append(counted(recipes, texts.recipe(), texts.recipes()));
    return parts.join(QStringLiteral(", "));
}

} // namespace depth_rules
