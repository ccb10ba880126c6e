/*
 * Builds menus for the category tests and turns them back into text. fromOutline() parses lines
 * into rows through category() and recipe(), and outline() writes rows in the same notation, so a
 * test can compare whole menus as string lists. prepare() loads the two fixed outlines into a
 * cubit, row() then picks rows from it by name, and shapeProblem() checks the parent links, which
 * an outline does not show. treeOfCategories() stands apart: it makes back-end JSON instead of
 * rows.
 */
#include "menu_samples.h"

#include "core/features/category/cubit/category_cubit.h"

#include <QHash>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>

namespace menu_samples {

using menu::CategoryModel;
using menu::HierarchyItem;
using menu::RecipeModel;
using menu::StepModel;

// Some values follow from the arguments: id 12 at depth 0 gives categoryLevel 1 and indexNumber
// 52. Levels count from 1, depths from 0.
HierarchyItem category(qint64 id, const QString& name, qint64 depth, const QString& parent) {
    return HierarchyItem{.name = name,
                         .id = id,
                         .parent = parent,
                         .type = HierarchyItem::categoryType,
                         .depth = depth,
                         .category = CategoryModel{.id = id,
                                                   .name = name,
                                                   .color = "Red",
                                                   .categoryLevel = depth + 1,
                                                   .imageZoom = 70,
                                                   .indexNumber = 40 + id}};
}

QJsonObject treeOfCategories(qsizetype count) {
    QJsonArray categories;
    for (qsizetype index = 1; index <= count; ++index)
        categories.append(QJsonObject{{"id", index},
                                      {"name", QStringLiteral("Category %1").arg(index)},
                                      {"indexNumber", index},
                                      {"image", QJsonValue::Null},
                                      {"color", "Yellow"},
                                      {"categoryLevel", 1},
                                      {"imageZoom", 80},
                                      {"transparency", 40},
                                      {"recipeSubCategories", QJsonArray()},
                                      {"recipes", QJsonArray()},
                                      {"imageData", QJsonValue::Null}});
    return {{"recipesRoot", QJsonArray()}, {"recipeCategories", categories}};
}

// The single step gets id 100 + id and the recipe indexNumber 30 + id, so recipe 5 has step 105
// and index number 35.
HierarchyItem recipe(qint64 id, qint64 number, const QString& name, qint64 depth,
                     const QString& parent) {
    const StepModel step{
        .id = 100 + id, .stepNumber = 1, .cookingTime = 60, .microwavePower = 500, .sequence = 1};
    return HierarchyItem{.name = name,
                         .id = id,
                         .recipeNumber = number,
                         .parent = parent,
                         .type = HierarchyItem::recipeType,
                         .depth = depth,
                         .recipe = RecipeModel{.id = id,
                                               .name = name,
                                               .number = number,
                                               .imageZoom = 60,
                                               .transparency = 80,
                                               .color = "Blue",
                                               .recipeSteps = {step},
                                               .indexNumber = 30 + id}};
}

QList<HierarchyItem> fromOutline(const QStringList& lines) {
    // The name is matched greedily, so it runs up to the last # that still has digits behind it.
    // The part after the slash is optional; a recipe without it gets number 0.
    static const QRegularExpression line(R"(^( *)([CR]) (.+)#(\d+)(?:/(\d+))?$)");
    QList<HierarchyItem> rows;
    QStringList parents; // the key of the last category at each depth
    for (const QString& text : lines) {
        const auto match = line.match(text);
        if (!match.hasMatch()) {
            qWarning() << "Not an outline line:" << text;
            continue;
        }
        // Two blanks make one level: "    R Funghi#1/1" starts with four, so its depth is 2 and
        // its parent is the key stored at depth 1. value() gives an empty key when the list does
        // not reach that far.
        const qint64 depth = match.capturedLength(1) / 2;
        const QString parent = depth > 0 ? parents.value(depth - 1) : QString();
        const qint64 id = match.captured(4).toLongLong();
        HierarchyItem row =
            match.captured(2) == "C"
                ? category(id, match.captured(3), depth, parent)
                : recipe(id, match.captured(5).toLongLong(), match.captured(3), depth, parent);
        if (row.type == HierarchyItem::categoryType) {
            // Cutting the list at this depth forgets the subtree just left. After C Veggie at
            // depth 1, C Pasta at depth 0 shrinks the list to one entry, so no later row can land
            // under Veggie by mistake.
            parents.resize(depth + 1);
            parents[depth] = row.uniqueId();
        }
        rows.append(row);
    }
    return rows;
}

QStringList outline(const QList<HierarchyItem>& rows) {
    QStringList lines;
    for (const HierarchyItem& row : rows) {
        const QString indent(row.depth * 2, ' ');
        lines.append(row.type == HierarchyItem::categoryType
                         ? QStringLiteral("%1C %2#%3").arg(indent, row.name).arg(row.id)
                         : QStringLiteral("%1R %2#%3/%4")
                               .arg(indent, row.name)
                               .arg(row.id)
                               .arg(row.recipeNumber));
    }
    return lines;
}

QStringList outline(const QList<MenuRow>& rows) {
    QList<HierarchyItem> items;
    for (const MenuRow& row : rows)
        items.append(*row.item);
    return outline(items);
}

QString shapeProblem(const QList<MenuRow>& rows) {
    QHash<MenuRowId, qsizetype> indexOf;
    QList<MenuRowId> open; // the chain of categories above the current row
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const MenuRow& row = rows.at(i);
        const QString where = QStringLiteral("row %1 (%2): ").arg(i).arg(row.item->uniqueId());
        if (row.item->depth > 2 || (row.isCategory() && row.item->depth == 2))
            return where + "too deep";
        // Closes the categories whose subtree has ended. At R Calzone, depth 0, the chain Pizza,
        // Veggie shrinks to nothing. A row at depth 2 directly below a top-level category leaves a
        // chain of one, and the next check reports the skipped level.
        open.resize(std::min<qsizetype>(open.size(), row.item->depth));
        if (row.item->depth != open.size())
            return where + "not one level below the row above its subtree";
        const MenuRowId expected = open.isEmpty() ? noMenuRow : open.last();
        if (row.parentRowId != expected)
            return where + "its parent is not the category whose subtree it lies in";
        // The key is read from the row that the parent's id leads to. The lookup finds it, since a
        // category enters indexOf just before it joins the chain.
        const QString key =
            expected == noMenuRow ? QString() : rows.at(indexOf[expected]).item->uniqueId();
        if (row.item->parent != key)
            return where + "names the parent \"" + row.item->parent + "\" instead of \"" + key +
                   '"';
        indexOf.insert(row.rowId, i);
        if (row.isCategory())
            open.append(row.rowId);
    }
    return {};
}

QStringList workingOutline() {
    return {"C Pizza#0",        "  R Margherita#0/0", "  C Veggie#1",
            "    R Funghi#1/1", "R Calzone#2/2",      "C Pasta#2"};
}

QStringList referenceOutline() {
    return {"C Drinks#12",  "  R Tea#5/5",         "C Bakery#10",      "  R Bread#1/1",
            "  C Sweet#11", "    R Croissant#2/2", "    R Muffin#3/3", "R Toast#4/4",
            "C Snacks#13",  "  R Chips#6/6"};
}

// setResources() fills the reference menu, so the working outline is loaded there first, copied
// over, and then replaced by the reference outline. A failing QVERIFY leaves only this function;
// the calling test goes on, already marked as failed.
void prepare(CategoryCubit& cubit) {
    QVERIFY(cubit.setResources(fromOutline(workingOutline())).ok());
    cubit.useReferenceRecipe();
    QVERIFY(cubit.setResources(fromOutline(referenceOutline())).ok());
    for (const MenuRow& row : cubit.state().working.items) {
        if (row.isCategory())
            cubit.setExpanded(row, true, false);
    }
}

MenuRow row(const CategoryCubit& cubit, const QString& name, bool reference) {
    const auto& rows = reference ? cubit.state().resources.items : cubit.state().working.items;
    for (const MenuRow& row : rows) {
        if (row.item->name == name)
            return row;
    }
    // An unknown name gives a default-constructed row, and the warning in the test output tells
    // which name it was.
    qWarning() << "No row named" << name;
    return {};
}

} // namespace menu_samples
