#pragma once

#include "data/models/category/hierarchy_item.h"
#include "data/models/hierarchy_node/hierarchy_node.h"
#include "data/models/oven/oven.h"
#include "data/models/recipe/recipe.h"
#include "data/models/recipe_history/recipe_history.h"
#include "data/models/region/region.h"
#include "data/models/retail_chain/retail_chain.h"
#include "data/models/role/role.h"
#include "data/models/user/user.h"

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
