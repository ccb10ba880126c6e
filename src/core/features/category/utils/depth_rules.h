#pragma once

#include "core/features/category/cubit/state/category_recipe_state.h"
#include "core/features/category/cubit/state/menu_row.h"

#include <QList>
#include <QSet>
#include <QString>

class AppLocalizations;

// The menu's depth rules: at most three levels (0, 1, 2), a category at depth 1 holds only
// recipes, nothing lies below depth 2.
namespace depth_rules {

inline constexpr qint64 maximumLevels = 3;

// The chosen rows of a hierarchy, in list order, as they would be copied: a row whose parent
// is not chosen moves up to its nearest chosen ancestor, or to the top level, so that the
// shallowest rows stand at depth 0.
QList<MenuRow> flatten(const CategoryRecipeState& hierarchy, const QSet<MenuRowId>& chosen);

// The number of levels the rows span: 0 without rows.
qint64 getDepthDelta(const QList<MenuRow>& rows);
bool hasCategoriesInList(const QList<MenuRow>& rows);
// Whether some category of the rows has a category of the rows as its child.
bool hasCategoryWithSubcategoryInList(const QList<MenuRow>& rows);

// "2 categories, 1 subcategory, 5 recipes": the counts of top-level categories, deeper
// categories and recipes, each part only when its count is above 0.
QString getDragDropCheckedDescription(const AppLocalizations& texts, const QList<MenuRow>& rows);

} // namespace depth_rules
