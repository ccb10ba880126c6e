#pragma once

#include "core/data/models/recipe_history/recipe_history.h"

#include <optional>

// What the menu transfer holder announces to its page: a revision that was just chosen (the
// page loads its tree), or that a tree node was chosen (the event does not carry the node).
struct MenuTransferEvent {
    std::optional<RecipeHistory> historyItem;

    static MenuTransferEvent withHistoryItem(RecipeHistory revision) {
        return MenuTransferEvent{.historyItem = std::move(revision)};
    }
    static MenuTransferEvent withHierarchyNode() { return MenuTransferEvent{}; }

    bool operator==(const MenuTransferEvent&) const = default;
};
