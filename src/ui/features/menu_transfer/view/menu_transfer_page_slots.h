#pragma once

#include "ui/shared/dialogs/preview_dialog.h"
#include "ui/shared/page_slots/recipe_set_slots.h"

// What the history page shows from other features; the route table hands it in.
struct MenuTransferPageSlots {
    // The recipe's oven preview that "Preview" shows under a recipe.
    PreviewDialog::OvenPreviewFactory recipeOvenPreview;
    // "Send to Oven" and "File Save" in the page's footer; the import is not offered here.
    RecipeSetSlots recipeSet;
};
