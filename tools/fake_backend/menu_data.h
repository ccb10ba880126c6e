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

// The menu built from the editor's flattened rows (depth, parent key "<id> <name>", a category
// or recipe payload); none when a row is malformed or names no known parent.
std::optional<QJsonObject> menuFromRows(const QJsonArray& rows);

// Every recipe of the menu, top-level ones first, then category by category.
QJsonArray menuRecipes(const QJsonObject& menu);
qsizetype menuCategoryCount(const QJsonObject& menu);
