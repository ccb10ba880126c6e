#pragma once

#include "core/data/models/category/hierarchy_item.h"
#include "core/features/category/cubit/state/menu_row.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

class CategoryCubit;

// Menus for the menu editor's tests, written as outlines: one row per line, two blanks per
// level, "C <name>#<id>" for a category and "R <name>#<id>/<number>" for a recipe.
namespace menu_samples {

menu::HierarchyItem category(qint64 id, const QString& name, qint64 depth = 0,
                             const QString& parent = QString());
menu::HierarchyItem recipe(qint64 id, qint64 number, const QString& name, qint64 depth = 0,
                           const QString& parent = QString());
// The rows of an outline, each under the category above it one level up.
QList<menu::HierarchyItem> fromOutline(const QStringList& outline);

QStringList outline(const QList<MenuRow>& rows);
QStringList outline(const QList<menu::HierarchyItem>& rows);
// Empty when every row stands one level below its parent row, a category that comes before
// it with its whole subtree after it and whose key the row names; no category lies at depth
// 2 and nothing deeper. Otherwise what is wrong.
QString shapeProblem(const QList<MenuRow>& rows);

// A menu as the back-end sends it, of that many top-level categories without rows of their
// own, numbered from 1.
QJsonObject treeOfCategories(qsizetype count);

// The working menu of the placement tests, and the reference menu rows are copied from.
QStringList workingOutline();
QStringList referenceOutline();
// The cubit holding both, every working category expanded.
void prepare(CategoryCubit& cubit);
// The first row of that name.
MenuRow row(const CategoryCubit& cubit, const QString& name, bool reference);

} // namespace menu_samples
