#pragma once

#include <QString>

// The two collapsible panels of the mobile menu editor.
enum class CategoryExpansionTileKey { categoryList, referenceList };

// "CategoryExpansionTileKey.categoryList" and so on.
QString categoryExpansionTileKeyName(CategoryExpansionTileKey key);
