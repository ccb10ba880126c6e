#pragma once

#include "core/data/convertors/ordered_json_object.h"
#include "core/data/models/hierarchy_node/hierarchy_node.h"
#include "core/data/models/recipe_history/recipe_history.h"

#include <QList>
#include <QString>

#include <optional>

// The stored menu revisions, the tree of the revision loaded last and the history page's
// editing lock.
struct MenuTransferState {
    bool isLoading = false;
    bool isEditingEnabled = false;
    std::optional<HierarchyNode> hierarchyRoot;
    // In the back-end's order; none counts as empty.
    std::optional<QList<RecipeHistory>> recipeHistories = QList<RecipeHistory>{};
    std::optional<RecipeHistory> selectedRecipeHistory;
    std::optional<HierarchyNode> selectedHierarchyNode;
    std::optional<QString> errorMessage;

    bool operator==(const MenuTransferState&) const = default;

    // Written for diagnostics only; nothing reads it back.
    OrderedJsonObject toJson() const;
};
