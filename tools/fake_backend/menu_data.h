#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

class FakeBackend;

// The menu that the menu editor downloads, kept as the one element of "RecipesHierarchy":
// {"recipesRoot": [...], "recipeCategories": [...]}. The same JSON reads as a sent menu of the
// transfer history.

QJsonObject currentMenu(const FakeBackend& backend);
void setCurrentMenu(FakeBackend& backend, const QJsonObject& menu);

// The menu built from flattened rows (depth, parentId, a category or recipe payload), as the
// menu editor and a reused revision post them; none when a row is malformed or its parent is
// not among the rows before it.
std::optional<QJsonObject> menuFromRows(const QJsonArray& rows);

// Every recipe of the menu, top-level ones first, then category by category.
QJsonArray menuRecipes(const QJsonObject& menu);
qsizetype menuCategoryCount(const QJsonObject& menu);
