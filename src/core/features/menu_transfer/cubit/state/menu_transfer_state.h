#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/models/hierarchy_node/hierarchy_node.h"
#include "core/data/models/recipe_history/recipe_history.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

// The stored menu revisions, the tree of the revision loaded last and the history page's
// editing lock. Its JSON and text forms are diagnostics; nothing reads them back.
struct MenuTransferState : FieldListRecord<MenuTransferState> {
    static constexpr const char* recordName = "MenuTransferState";
    static constexpr auto noSelectedRecipeHistory = "No selected recipe history";
    // The error of Use Revision refused because the tree was loaded before the last log-in.
    static constexpr auto treeOfEarlierLogin = "TREEOFEARLIERLOGIN";

    bool isLoading = false; // a back-end call of the holder is under way
    bool isEditingEnabled = false;
    std::optional<HierarchyNode> hierarchyRoot;
    // In the back-end's order; none counts as empty.
    std::optional<QList<RecipeHistory>> recipeHistories = QList<RecipeHistory>{};
    std::optional<RecipeHistory> selectedRecipeHistory;
    std::optional<HierarchyNode> selectedHierarchyNode;
    std::optional<QString> errorMessage;

    static constexpr auto fields = std::tuple{
        field("isLoading", &MenuTransferState::isLoading),
        field("isEditingEnabled", &MenuTransferState::isEditingEnabled),
        field("hierarchyRoot", &MenuTransferState::hierarchyRoot),
        field("recipeHistories", &MenuTransferState::recipeHistories),
        field("selectedRecipeHistory", &MenuTransferState::selectedRecipeHistory),
        field("selectedHierarchyNode", &MenuTransferState::selectedHierarchyNode),
        field("errorMessage", &MenuTransferState::errorMessage),
    };

    bool operator==(const MenuTransferState&) const = default;
};
