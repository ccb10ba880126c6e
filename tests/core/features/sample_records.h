/*
 * Declares builders that return filled model records by value, so a caller can alter its record
 * without affecting another test. Only the oven takes arguments, which lets one list hold ovens
 * with chosen ids and names.
 */
#pragma once

#include "core/data/models/category/hierarchy_item.h"
#include "core/data/models/hierarchy_node/hierarchy_node.h"
#include "core/data/models/oven/oven.h"
#include "core/data/models/recipe/recipe.h"
#include "core/data/models/recipe_history/recipe_history.h"
#include "core/data/models/region/region.h"
#include "core/data/models/retail_chain/retail_chain.h"
#include "core/data/models/role/role.h"
#include "core/data/models/user/user.h"

#include <QString>

// Small filled records for the holder tests.
namespace sample {
Oven oven(qint64 id, const QString& name);
Region region();
RetailChain retailChain();
User user();
Role role();
Recipe recipe();
menu::HierarchyItem menuRow();
HierarchyNode menuTree();
RecipeHistory revision();
} // namespace sample
