#include "core/features/category/cubit/state/category_recipe_state.h"

#include "core/shared/cubit_contracts/state_json.h"

OrderedJsonObject CategoryRecipeState::toJson() const {
    OrderedJsonObject json;
    json.insert("items", items)
        .insert("selectedItem", selectedItem)
        .insert("checkedItems", sortedKeys(checkedItems))
        .insert("expandedItems", sortedKeys(expandedItems))
        .insert("visibleItems", sortedKeys(visibleItems));
    return json;
}
