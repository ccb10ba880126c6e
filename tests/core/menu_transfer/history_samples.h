#pragma once

#include "core/data/models/hierarchy_node/hierarchy_node.h"
#include "core/data/models/recipe/recipe.h"
#include "core/data/models/recipe_category/recipe_category.h"
#include "core/data/models/recipe_hierarchy/recipe_hierarchy.h"
#include "core/data/models/recipe_history/recipe_history.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// Stored revisions and their menus for the history tests.
namespace history_samples {

Recipe recipe(qint64 id, const QString& name, qint64 number);
history::RecipeCategory category(qint64 id, const QString& name, QList<Recipe> recipes,
                                 QList<history::RecipeCategory> subcategories = {});
RecipeHistory revision(qint64 id, const QString& version);

// Top-level recipes A and B, then category C (id 10) holding recipe c1 and subcategory S
// (id 11) with recipe s1. c1 has one step, C a picture and an index number the reuse
// replaces, S a transparency of its own.
history::RecipeHierarchy sixRowMenu();
// count top-level recipes named "R<n>" and count categories named "C<n>", each holding
// childrenPerCategory recipes.
history::RecipeHierarchy wideMenu(qsizetype recipes, qsizetype categories,
                                  qsizetype childrenPerCategory = 0);
// A chain of categories nested levels deep, each holding one recipe.
QJsonObject nestedMenuJson(int levels);

HierarchyNode treeOf(const history::RecipeHierarchy& menu);
QJsonObject jsonOf(const history::RecipeHierarchy& menu);
// The recipe's or category's name of each node; "root" for the root.
QStringList namesOf(const QList<HierarchyNode>& nodes);
QStringList namesOf(const QList<const HierarchyNode*>& nodes);
// The first node of the tree with that name.
HierarchyNode nodeNamed(const HierarchyNode& root, const QString& name);

} // namespace history_samples
