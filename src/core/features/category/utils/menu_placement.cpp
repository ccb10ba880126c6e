/*
 * Copies reference rows into a working menu and returns a new state, leaving the working one as it
 * was. place picks a use case from the number of sources and the target; the use case checks the
 * depth rules and describes the destination as a Slot, and placed does the actual copying for all
 * of them. Refusals are returned before placed runs, so they use up no row ids. The object holds
 * references to the working state and the id source, and both must outlive it.
 */
#include "core/features/category/utils/menu_placement.h"

#include "core/features/category/utils/category_errors.h"
#include "core/features/category/utils/depth_rules.h"
#include "core/features/category/utils/menu_numbering.h"

#include <QHash>

#include <tuple>
#include <utility>

namespace {
PlacementRefusal refusal(QLatin1StringView key) {
    return PlacementRefusal{.key = key};
}

PlacementRefusal refusal(QLatin1StringView key, qint64 depth) {
    return PlacementRefusal{.key = key,
                            .payload = QVariantMap{{category_errors::depthEntry, depth}}};
}
} // namespace

MenuPlacement::MenuPlacement(const CategoryRecipeState& working, MenuRowIds& ids)
    : m_working(working)
    , m_ids(ids) {}

// A count of 0 falls into the cases for many, so place never asks an empty list for its first row.
// The parent cases arise only with a target, which lets place dereference it.
AddToCategoryUseCases MenuPlacement::useCaseOf(qsizetype sourceCount,
                                               const std::optional<MenuRow>& target) {
    const bool toRoot = !target || (target->item->depth == 0 && target->isRecipe());
    if (sourceCount == 1)
        return toRoot ? AddToCategoryUseCases::oneToRoot : AddToCategoryUseCases::oneToParent;
    return toRoot ? AddToCategoryUseCases::manyToRoot : AddToCategoryUseCases::manyToParent;
}

PlacementResult MenuPlacement::place(const CategoryRecipeState& reference,
                                     const QList<MenuRow>& sources,
                                     const std::optional<MenuRow>& target) const {
    // Run only for several sources; a single one is detached from its parents by alone instead.
    const auto flat = [&] {
        QSet<MenuRowId> chosen;
        for (const MenuRow& source : sources)
            chosen.insert(source.rowId);
        return depth_rules::flatten(reference, chosen);
    };
    switch (useCaseOf(sources.size(), target)) {
    case AddToCategoryUseCases::oneToRoot:
        return oneToRoot(sources.first(), target);
    case AddToCategoryUseCases::oneToParent:
        return oneToParent(sources.first(), *target);
    case AddToCategoryUseCases::manyToRoot:
        return manyToRoot(flat(), target);
    case AddToCategoryUseCases::manyToParent:
        return manyToParent(flat(), *target);
    }
    return PlacementRefusal{};
}

// Puts the row at depth 0 without a parent, so that the slot's depthOffset alone decides its final
// depth.
MenuRow MenuPlacement::alone(const MenuRow& row) {
    return row.movedTo(noMenuRow, QString(), 0);
}

std::optional<MenuRow> MenuPlacement::parentRow(const MenuRow& row) const {
    return row.isTopLevel() ? std::nullopt : m_working.row(row.parentRowId);
}

PlacementResult MenuPlacement::oneToRoot(const MenuRow& source,
                                         const std::optional<MenuRow>& target) const {
    return toRoot({alone(source)}, target, false);
}

PlacementResult MenuPlacement::oneToParent(const MenuRow& source, const MenuRow& target) const {
    using namespace category_errors;
    // The offset is the depth the single copy ends up at: one below a category target, the same
    // depth beside a recipe target.
    const qint64 depth = target.item->depth;
    const bool category = target.isCategory();
    const bool recipe = target.isRecipe();
    Slot slot{.position = m_working.positionAfter(target)};
    if (depth == 0 && category) {
        slot.parent = target;
        slot.depthOffset = 1;
    } else if (depth == 1 && recipe) {
        // Beside a recipe the copy becomes its sibling, so it goes under the recipe's parent. A
        // category may stand here too, since depth 1 is still allowed for one.
        slot.parent = parentRow(target);
        slot.depthOffset = 1;
    } else if (depth == 1 && category) {
        if (source.isCategory())
            return refusal(cantAddACategoryAsTheChildOfSubcategory);
        slot.parent = target;
        slot.depthOffset = 2;
    } else if (depth == 2) {
        if (source.isCategory())
            return refusal(depthLevelTwoError);
        slot.parent = parentRow(target);
        slot.depthOffset = 2;
    } else {
        // Also reached by a top-level recipe target, which useCaseOf sends to the top level
        // instead when the call comes through place.
        return refusal(depthOutOfRangeError, depth);
    }
    return placed({alone(source)}, slot);
}

PlacementResult MenuPlacement::manyToRoot(const QList<MenuRow>& flat,
                                          const std::optional<MenuRow>& target) const {
    return toRoot(flat, target, true);
}

CategoryRecipeState MenuPlacement::toRoot(const QList<MenuRow>& flat,
                                          const std::optional<MenuRow>& target,
                                          bool expandTopLevelCategories) const {
    // The working selection is only the fallback anchor; an explicit target takes precedence.
    const std::optional<MenuRow> anchor = target ? target : m_working.selectedItem;
    return placed(flat, Slot{.position = m_working.topLevelPositionAfter(anchor),
                             .expandTopLevelCategories = expandTopLevelCategories});
}

PlacementResult MenuPlacement::manyToParent(const QList<MenuRow>& flat,
                                            const MenuRow& target) const {
    using namespace category_errors;
    using namespace depth_rules;
    const qint64 depth = target.item->depth;
    const bool category = target.isCategory();
    // A selection over three levels with a target at depth 1 gives 3 + 1 = 4 and is refused, with
    // 3 - 1 = 2 as the number in the text. With a target at depth 0 the sum is 3 and passes, so
    // the nested categories in it are left to the next check.
    if (getDepthDelta(flat) + depth > maximumLevels)
        return refusal(maximumHierarchyDepthError, maximumLevels - depth);
    // Every category of the selection counts: a subcategory anywhere in it would land at
    // depth 2 and its recipes below.
    const bool underTopLevelCategory = depth == 0 && category;
    const bool besideRecipeAtDepthOne = depth == 1 && target.isRecipe();
    if ((underTopLevelCategory || besideRecipeAtDepthOne) && hasCategoryWithSubcategoryInList(flat))
        return refusal(cantAddHierarchyToSelectedCategoryError);
    // Under a subcategory the copies start at depth 2, where only recipes may stand, so even a
    // single category without children is refused.
    if (depth == 1 && category && hasCategoriesInList(flat))
        return refusal(depthLevelOneError);
    if (depth == 2 && hasCategoriesInList(flat))
        return refusal(depthLevelTwoError);
    // Flattened rows start at depth 0, so the offset is where the shallowest copies land: a
    // category target at depth 0 gives 1, and a recipe target at depth 1 also gives 1.
    return placed(flat,
                  Slot{.position = m_working.positionAfter(target),
                       .depthOffset = category ? depth + 1 : depth,
                       .parent = category ? std::optional<MenuRow>(target) : parentRow(target)});
}

CategoryRecipeState MenuPlacement::placed(const QList<MenuRow>& flat, const Slot& slot) const {
    // One numbering serves the whole batch, so that copies avoid each other's numbers as well as
    // those of the working rows.
    MenuNumbering numbering(m_working.items);
    QSet<MenuRowId> parentsInSelection;
    for (const MenuRow& row : flat)
        parentsInSelection.insert(row.parentRowId);

    CategoryRecipeState next = m_working;
    QList<MenuRow> copies;
    copies.reserve(flat.size());
    // The row id and key of the copy of each copied category, by the row id of its source.
    QHash<MenuRowId, std::pair<MenuRowId, QString>> copyOf;
    const auto slotParent = slot.parent
                                ? std::pair(slot.parent->rowId, slot.parent->item->uniqueId())
                                : std::pair(noMenuRow, QString());
    // Parents have to precede their children in flat, because a child finds its new parent through
    // copyOf. A row whose source parent was not copied goes under the slot's parent, or to the top
    // level without one.
    for (const MenuRow& source : flat) {
        const auto [parent, parentKey] = copyOf.value(source.parentRowId, slotParent);
        const MenuRow copy =
            MenuRow{.rowId = m_ids.next(), .item = numbering.renumbered(*source.item)}.movedTo(
                parent, parentKey, source.item->depth + slot.depthOffset);
        next.visibleItems.insert(copy.rowId);
        if (copy.isCategory()) {
            // The key is read from the renumbered copy, not from the source, so the children refer
            // to the new category.
            copyOf.insert(source.rowId, {copy.rowId, copy.item->uniqueId()});
            // A copied category opens when some of its children were copied with it, otherwise
            // only at the top level and on request.
            if ((slot.expandTopLevelCategories && copy.item->depth == 0) ||
                parentsInSelection.contains(source.rowId))
                next.expandedItems.insert(copy.rowId);
        }
        copies.append(copy);
    }

    QList<MenuRow> rows;
    rows.reserve(m_working.items.size() + copies.size());
    // The copies go in as one unbroken block, which keeps each copied category directly ahead of
    // its copied subtree.
    rows.append(m_working.items.mid(0, slot.position));
    rows.append(copies);
    rows.append(m_working.items.mid(slot.position));
    next.items = std::move(rows);
    if (slot.parent) {
        next.expandedItems.insert(slot.parent->rowId);
        // A parent that was collapsed may have hidden children, so opening it has to show the old
        // ones along with the copies. This runs after the new rows are in next.items, so that
        // childIds sees both.
        for (MenuRowId child : next.childIds(slot.parent->rowId))
            next.visibleItems.insert(child);
    }
    return next;
}
