#pragma once

#include "core/features/category/cubit/state/category_recipe_state.h"
#include "core/features/category/cubit/state/menu_row.h"
#include "core/features/category/utils/menu_row_ids.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <variant>

// How rows are copied: one row or several, at the top level or at a target row.
enum class AddToCategoryUseCases { oneToRoot, oneToParent, manyToRoot, manyToParent };

// A copy the depth rules refuse: the error key and the values of its text.
struct PlacementRefusal {
    QString key;
    std::optional<QVariantMap> payload;

    bool operator==(const PlacementRefusal&) const = default;
};

// Either the working hierarchy with the copies in place, or why they cannot go there.
using PlacementResult = std::variant<CategoryRecipeState, PlacementRefusal>;

// Copies rows of the reference hierarchy into the working one under the depth rules. Every
// copy is a new row renumbered with the first free id (and recipe number) of the working
// rows, each copy seeing those placed before it. The working selection and checks stay.
class MenuPlacement {
public:
    MenuPlacement(const CategoryRecipeState& working, MenuRowIds& ids);

    // A target that is none or a top-level recipe places at the top level.
    static AddToCategoryUseCases useCaseOf(qsizetype sourceCount,
                                           const std::optional<MenuRow>& target);
    // The sources (rows of the reference hierarchy) at the target by their use case; several
    // sources go as their flattened selection.
    PlacementResult place(const CategoryRecipeState& reference, const QList<MenuRow>& sources,
                          const std::optional<MenuRow>& target) const;

    // The source alone at the top level, after the target or else after the working
    // selection, behind the whole top-level subtree it lies in; at the end without either.
    PlacementResult oneToRoot(const MenuRow& source, const std::optional<MenuRow>& target) const;
    // The source alone as the first child of a category target, or beside any other target.
    PlacementResult oneToParent(const MenuRow& source, const MenuRow& target) const;
    // A flattened selection at the top level, placed as oneToRoot places its row.
    PlacementResult manyToRoot(const QList<MenuRow>& flat,
                               const std::optional<MenuRow>& target) const;
    // A flattened selection under a category target or beside any other target.
    PlacementResult manyToParent(const QList<MenuRow>& flat, const MenuRow& target) const;

private:
    struct Slot {
        qsizetype position = 0;
        qint64 depthOffset = 0;
        std::optional<MenuRow> parent; // the row the shallowest copies go under
        bool expandTopLevelCategories = false;
    };

    CategoryRecipeState toRoot(const QList<MenuRow>& flat, const std::optional<MenuRow>& target,
                               bool expandTopLevelCategories) const;
    CategoryRecipeState placed(const QList<MenuRow>& flat, const Slot& slot) const;
    std::optional<MenuRow> parentRow(const MenuRow& row) const;
    static MenuRow alone(const MenuRow& row);

    const CategoryRecipeState& m_working;
    MenuRowIds& m_ids;
};
