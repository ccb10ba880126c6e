#pragma once

#include "core/data/convertors/ordered_json_object.h"
#include "core/features/category/cubit/state/category_action.h"
#include "core/features/category/cubit/state/category_recipe_state.h"
#include "core/features/category/cubit/state/menu_row.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// The menu editor: the working menu the user builds and uploads beside the reference menu
// rows are copied from.
struct CategoryCubitState {
    CategoryRecipeState working;
    CategoryRecipeState resources;
    bool isLoading = false;
    // A failed download, upload or decoding, a server code or a fixed English text.
    std::optional<QString> errorMessage;
    // The localization key of an editing error, shown in an error dialog.
    std::optional<QString> dialogErrorMessage;
    // Values for the placeholder of that error's text, such as "depth".
    std::optional<QVariantMap> errorPayload;
    bool isEditingEnabled = false;
    CategoryAction currentAction = CategoryAction::none;
    // The working row under the pointer while rows are dragged onto the working list.
    std::optional<MenuRow> dragDropDestination;

    bool operator==(const CategoryCubitState&) const = default;

    // Written for diagnostics only; nothing reads it back.
    OrderedJsonObject toJson() const;
};
