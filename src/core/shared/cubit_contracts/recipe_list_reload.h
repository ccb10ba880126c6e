#pragma once

#include <functional>

// What the menu editor may do with the recipe editor's list after a menu upload: reload it,
// but only when that loses no unsaved recipe edit. Either function may be empty; an empty
// hasUnsavedChanges counts as unsaved, so nothing is reloaded.
struct RecipeListReload {
    std::function<bool()> hasUnsavedChanges;
    std::function<void()> reload;

    void afterUpload() const {
        if (hasUnsavedChanges && reload && !hasUnsavedChanges())
            reload();
    }
};
