#pragma once

#include <QString>

// A request of the menu editor's state to its page to open a dialog.
enum class CategoryAction {
    none,
    newCategory,  // the category dialog for a new category
    preview,      // the recipe preview
    ovenPreview,  // the oven preview
    editCategory, // the category dialog for the selected category
};

// The member name, the action's JSON form.
QString categoryActionName(CategoryAction action);
