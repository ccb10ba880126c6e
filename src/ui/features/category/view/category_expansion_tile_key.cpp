/*
 * Gives each panel key a fixed name, the same in every interface language.
 */
#include "ui/features/category/view/category_expansion_tile_key.h"

QString categoryExpansionTileKeyName(CategoryExpansionTileKey key) {
    switch (key) {
    case CategoryExpansionTileKey::categoryList:
        return QStringLiteral("CategoryExpansionTileKey.categoryList");
    case CategoryExpansionTileKey::referenceList:
        return QStringLiteral("CategoryExpansionTileKey.referenceList");
    }
    // Only a value outside the enumeration gets here.
    return {};
}
