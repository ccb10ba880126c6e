/*
 * Walks the back-end's menu tree depth first and writes one flat row per element. Each level is
 * merged from its recipe list and its category list by ordered, and a category's row is added
 * before its children, which carry its key as their parent. Flattener collects the index numbers
 * beside the rows, so that flatten can compare the display order with the numbers afterwards and
 * log a disagreement without changing the result.
 */
#include "core/features/category/utils/menu_flattening.h"

#include <QDebug>

#include <algorithm>

namespace menu_flattening {

namespace {
using menu::CategoryModel;
using menu::HierarchyItem;
using menu::RecipeCategory;
using menu::RecipeChild;
using menu::RecipeModel;
using menu::RecipeSubcategory;

// One element of a level: a recipe or a category, whichever the pointer names.
template <typename Category>
struct Sibling {
    // Exactly one of the two pointers is set. They point into the lists given to ordered, which
    // must outlive the siblings.
    qint64 indexNumber = 0;
    const RecipeChild* recipe = nullptr;
    const Category* category = nullptr;
};

template <typename Category>
QList<Sibling<Category>> ordered(const QList<RecipeChild>& recipes,
                                 const QList<Category>& categories) {
    QList<Sibling<Category>> siblings;
    siblings.reserve(recipes.size() + categories.size());
    for (const RecipeChild& recipe : recipes)
        siblings.append({.indexNumber = recipe.indexNumber, .recipe = &recipe});
    for (const Category& category : categories)
        siblings.append({.indexNumber = category.indexNumber, .category = &category});
    // The sort has to be stable: recipes were appended first, so a recipe and a category that both
    // have number 4 stay in that order.
    std::stable_sort(siblings.begin(), siblings.end(),
                     [](const auto& a, const auto& b) { return a.indexNumber < b.indexNumber; });
    return siblings;
}

HierarchyItem recipeRow(const RecipeChild& child, qint64 depth, const QString& parent) {
    return HierarchyItem{.name = child.name,
                         .id = child.id,
                         .recipeNumber = child.number,
                         .parent = parent,
                         .type = HierarchyItem::recipeType,
                         .depth = depth,
                         .recipe = RecipeModel::fromRecipeChild(child)};
}

// The payload keeps its own copy of the name and id, which the row repeats in its own fields.
HierarchyItem categoryRow(const CategoryModel& payload, qint64 depth, const QString& parent) {
    return HierarchyItem{.name = payload.name,
                         .id = payload.id,
                         .parent = parent,
                         .type = HierarchyItem::categoryType,
                         .depth = depth,
                         .category = payload};
}

// The rows in display order beside the index numbers as the back-end sent them.
class Flattener {
public:
    void addTopLevel(const menu::RecipeHierarchy& hierarchy) {
        for (const auto& sibling : ordered(hierarchy.recipesRoot, hierarchy.recipeCategories)) {
            if (sibling.recipe)
                add(recipeRow(*sibling.recipe, 0, QString()), sibling.indexNumber);
            else
                addCategory(*sibling.category);
        }
    }

    QList<HierarchyItem> rows() const { return m_rows; }

    // Index numbers that do not rise strictly in display order: repeated ones, or ones that
    // would interleave two subtrees.
    bool isOutOfOrder() const {
        // The test greater_equal also catches equal neighbours. A category numbered 1 with a child
        // numbered 5, followed by a top-level category numbered 3, gives 1, 5, 3 and is reported,
        // although each level is sorted correctly on its own.
        return std::adjacent_find(m_numbers.cbegin(), m_numbers.cend(), std::greater_equal<>()) !=
               m_numbers.cend();
    }

private:
    // The only place that appends to either list, which keeps a row and its number at the same
    // index.
    void add(HierarchyItem row, qint64 indexNumber) {
        m_rows.append(std::move(row));
        m_numbers.append(indexNumber);
    }

    void addCategory(const RecipeCategory& category) {
        const HierarchyItem row = categoryRow(CategoryModel::fromRecipeCategory(category), 0, {});
        // The children name their parent by this key, so it comes from the finished row rather
        // than from the tree element.
        const QString key = row.uniqueId();
        add(row, category.indexNumber);
        for (const auto& sibling : ordered(category.recipes, category.recipeSubCategories)) {
            if (sibling.recipe)
                add(recipeRow(*sibling.recipe, 1, key), sibling.indexNumber);
            else
                addSubcategory(*sibling.category, key);
        }
    }

    void addSubcategory(const RecipeSubcategory& subcategory, const QString& parent) {
        const HierarchyItem row =
            categoryRow(CategoryModel::fromRecipeSubcategory(subcategory), 1, parent);
        const QString key = row.uniqueId();
        add(row, subcategory.indexNumber);
        // A subcategory holds only recipes. The empty list merely gives ordered its category type,
        // and since no sibling can then be a category, the recipe pointer is dereferenced without
        // a check.
        const QList<RecipeSubcategory> none;
        for (const auto& sibling : ordered(subcategory.recipes, none))
            add(recipeRow(*sibling.recipe, 2, key), sibling.indexNumber);
    }

    QList<HierarchyItem> m_rows;
    QList<qint64> m_numbers;
};
} // namespace

QList<HierarchyItem> flatten(const menu::RecipeHierarchy& hierarchy) {
    Flattener flattener;
    flattener.addTopLevel(hierarchy);
    // Only a warning: the rows are returned in the same order either way.
    if (flattener.isOutOfOrder()) {
        qWarning().noquote() << QStringLiteral(
                                    "The menu's index numbers repeat or interleave subtrees; "
                                    "all %1 rows are kept, siblings in index number order")
                                    .arg(flattener.rows().size());
    }
    return flattener.rows();
}

} // namespace menu_flattening
