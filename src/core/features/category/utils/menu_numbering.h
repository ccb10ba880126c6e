#pragma once

#include "core/features/category/cubit/state/menu_row.h"
#include "core/features/category/utils/free_numbers.h"

#include <QList>

// The numbers a new row of the working menu gets: the first free category id for a category,
// the first free recipe id and recipe number for a recipe. Categories and recipes number
// their ids apart. Each number taken counts as used for the next row.
class MenuNumbering {
public:
    explicit MenuNumbering(const QList<MenuRow>& rows);

    // The row renumbered: a category gets the next category id and recipe number 0.
    menu::HierarchyItem renumbered(menu::HierarchyItem item);
    qint64 takeCategoryId() { return m_categoryIds.take(); }

    // The smallest non-negative value that no row of the kind uses.
    static qint64 findFirstAvailableCategoryId(const QList<MenuRow>& rows);
    static qint64 findFirstAvailableRecipeId(const QList<MenuRow>& rows);
    static qint64 findFirstAvailableRecipeNumber(const QList<MenuRow>& rows);

private:
    FreeNumbers m_categoryIds;
    FreeNumbers m_recipeIds;
    FreeNumbers m_recipeNumbers;
};
