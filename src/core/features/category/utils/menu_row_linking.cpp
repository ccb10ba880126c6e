/*
 * Turns flat menu items, which name their parents by key, into rows that are tied together by row
 * ids. link checks each item's shape, resolves its parent among the categories already read, and
 * finally sorts the rows so that each subtree follows its category. The first bad item ends the
 * whole call with a message and no rows, though the row ids drawn until then stay used. withNewIds
 * repeats linked rows under fresh ids.
 */
#include "core/features/category/utils/menu_row_linking.h"

#include "core/features/category/utils/category_errors.h"

#include <QHash>

#include <array>

namespace menu_row_linking {

namespace {
using menu::HierarchyItem;

constexpr qint64 deepestLevel = 2;
constexpr qsizetype shownKeyLength = 40;

// Counts rows from 1 for the reader and cuts long keys to shownKeyLength characters.
QString rowName(qsizetype index, const HierarchyItem& item) {
    return QStringLiteral("Menu row %1 (\"%2\")")
        .arg(index + 1)
        .arg(item.uniqueId().left(shownKeyLength));
}

// Why the row cannot stand where it is; the empty text when it can.
QString shapeProblem(qsizetype index, const HierarchyItem& item) {
    // In these messages arg applies only to the literal, not to the joined text, so a percent sign
    // in a row's key is never taken for a placeholder.
    if (item.type != HierarchyItem::categoryType && item.type != HierarchyItem::recipeType)
        return rowName(index, item) +
               QStringLiteral(" has the type %1; only 0 (category) and 1 (recipe) exist")
                   .arg(item.type);
    if (item.depth < 0 || item.depth > deepestLevel)
        return rowName(index, item) +
               QStringLiteral(" has the depth %1; rows lie at depth 0, 1 or 2").arg(item.depth);
    if (item.type == HierarchyItem::categoryType && item.depth == deepestLevel)
        return rowName(index, item) + QStringLiteral(" is a category at depth 2");
    if (item.depth == 0 && !item.parent.isEmpty())
        return rowName(index, item) + QStringLiteral(" lies at the top level but names a parent");
    return {};
}

// Each category followed by its subtree; siblings keep their order.
QList<MenuRow> inTreeOrder(const QList<MenuRow>& rows) {
    // Indexes are appended in list order, which is what keeps siblings in their order.
    QHash<MenuRowId, QList<qsizetype>> childrenOf;
    for (qsizetype i = 0; i < rows.size(); ++i)
        childrenOf[rows.at(i).parentRowId].append(i);
    QList<MenuRow> ordered;
    ordered.reserve(rows.size());
    const QList<qsizetype> roots = childrenOf.value(noMenuRow);
    // A stack filled in reverse, so the first sibling is taken first. For the rows A, B and a,
    // with a under A, it holds B and A, takes A, pushes a, and yields A, a, B. Only rows reachable
    // from the top level come out; link guarantees that by refusing unknown parents.
    QList<qsizetype> pending(roots.crbegin(), roots.crend());
    while (!pending.isEmpty()) {
        const MenuRow& row = rows.at(pending.takeLast());
        ordered.append(row);
        const QList<qsizetype> children = childrenOf.value(row.rowId);
        for (auto child = children.crbegin(); child != children.crend(); ++child)
            pending.append(*child);
    }
    return ordered;
}
} // namespace

Outcome<QList<MenuRow>> link(const QList<HierarchyItem>& items, MenuRowIds& ids) {
    using Result = Outcome<QList<MenuRow>>;
    if (items.size() > maximumRows)
        return Result::failure(category_errors::tooManyRowsMessage());
    // The last category seen at depth 0 and 1, by key.
    std::array<QHash<QString, MenuRowId>, deepestLevel> categories;
    QList<MenuRow> rows;
    rows.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        const HierarchyItem& item = items.at(i);
        // Has to come before the lookups below: a depth outside 0 to 2, or a category at depth 2,
        // would index past the two-element array, and at would throw.
        if (const QString problem = shapeProblem(i, item); !problem.isEmpty())
            return Result::failure(problem);
        MenuRow row{.rowId = ids.next(), .item = item};
        if (item.depth > 0) {
            // Only categories exactly one level up and earlier in the list are considered. When a
            // key occurs twice at a level, the later category has replaced the earlier one and
            // receives the children that follow it.
            row.parentRowId = categories.at(item.depth - 1).value(item.parent, noMenuRow);
            if (row.isTopLevel())
                return Result::failure(
                    rowName(i, item) +
                    QStringLiteral(" names the parent \"%1\", which no category one level up "
                                   "before it has")
                        .arg(item.parent.left(shownKeyLength)));
        }
        if (row.isCategory())
            categories.at(item.depth).insert(item.uniqueId(), row.rowId);
        rows.append(std::move(row));
    }
    return Result::success(inTreeOrder(rows));
}

// Expects parents before their children, as link returns them: a row whose parent has not been
// renamed yet gets noMenuRow as its parent, while its item keeps the old depth.
QList<MenuRow> withNewIds(const QList<MenuRow>& rows, MenuRowIds& ids) {
    QHash<MenuRowId, MenuRowId> renamed;
    renamed.reserve(rows.size());
    QList<MenuRow> copies;
    copies.reserve(rows.size());
    for (const MenuRow& row : rows) {
        MenuRow copy = row;
        copy.rowId = ids.next();
        copy.parentRowId = renamed.value(row.parentRowId, noMenuRow);
        renamed.insert(row.rowId, copy.rowId);
        copies.append(std::move(copy));
    }
    return copies;
}

} // namespace menu_row_linking
