/*
 * Turns flattened rows into the nested menu and keeps the current menu in the backend.
 * menuFromRows() hands the rows in order to a MenuBuilder, which files each category and recipe
 * under the list index of its parent; menu() then assembles the tree from these lists. One refused
 * row means no menu at all. The remaining functions walk a finished menu, whose categories nest
 * two levels deep.
 */
#include "menu_data.h"

#include "fake_backend.h"
#include "json_collection.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace {
const QString menuCollection = QStringLiteral("RecipesHierarchy");

// Integers must be whole JSON numbers, while texts only have to be strings, so an empty name
// passes.
bool hasFields(const QJsonObject& object, const QStringList& integers, const QStringList& texts) {
    for (const QString& key : integers) {
        if (!integerOf(object.value(key)))
            return false;
    }
    for (const QString& key : texts) {
        if (!object.value(key).isString())
            return false;
    }
    return true;
}

std::optional<QJsonObject> payload(const QJsonObject& row, const char* key,
                                   const QStringList& integers) {
    // A missing payload becomes an empty object here and is then refused for its missing fields.
    const QJsonObject object = row.value(QLatin1String(key)).toObject();
    if (!hasFields(object, integers, {"name", "color"}))
        return std::nullopt;
    return object;
}

// Collects the rows top-down; a parent always comes before its children. A row names its
// parent by parentId and depth, as the back-end links them: the latest category row with that
// id one level up. The row's "parent" text is not used for linking, since the menu editor
// writes the parent's key there and a reused revision the parent's name.
class MenuBuilder {
public:
    bool add(const QJsonObject& row) {
        // "parentId" is not demanded here because a row at depth 0 does without it; parentOf()
        // checks it for the deeper rows.
        if (!hasFields(row, {"id", "type", "depth"}, {"name", "parent"}))
            return false;
        const qint64 depth = row.value("depth").toInteger();
        if (depth < 0 || depth > deepestRow)
            return false;
        // At depth 0 the parent is the marker -1, which is no list index. Below that, an empty
        // optional means that no earlier row fits.
        const std::optional<qsizetype> parent = depth == 0 ? topLevel : parentOf(row, depth);
        if (!parent)
            return false;
        const qint64 type = row.value("type").toInteger();
        if (type == 0)
            return addCategory(*parent, depth, payload(row, "category", {"id", "categoryLevel"}));
        return type == 1 &&
               addRecipe(*parent,
                         payload(row, "recipe", {"id", "number", "imageZoom", "transparency"}));
    }

    QJsonObject menu() const {
        QJsonArray categories;
        // value() gives an empty list for an index without entries, so a menu or category without
        // children needs no special case. The order of the rows is kept.
        for (qsizetype top : m_subcategoriesOf.value(topLevel)) {
            QJsonObject category = withRecipes(top);
            QJsonArray subcategories;
            for (qsizetype sub : m_subcategoriesOf.value(top))
                subcategories.append(withRecipes(sub));
            // Replaces the empty list that withRecipes() has put there.
            category.insert(QStringLiteral("recipeSubCategories"), subcategories);
            categories.append(category);
        }
        return QJsonObject{{"recipesRoot", m_recipesOf.value(topLevel)},
                           {"recipeCategories", categories}};
    }

private:
    static constexpr qsizetype topLevel = -1;
    // Categories at depth 0 and 1, recipes down to depth 2.
    static constexpr qint64 deepestRow = 2;

    std::optional<qsizetype> parentOf(const QJsonObject& row, qint64 depth) const {
        const std::optional<qint64> parentId = integerOf(row.value("parentId"));
        // Searches backwards so that the nearest category above the row wins: with id 5 at depth 0
        // at indexes 0 and 2, a row at depth 1 with parentId 5 goes below index 2. The id compared
        // is the one in the category payload, not the row's own "id". Without a parentId the loop
        // does not run.
        for (qsizetype index = m_categories.size() - 1; parentId && index >= 0; --index) {
            if (m_depths.at(index) == depth - 1 &&
                m_categories.at(index).value("id").toInteger() == *parentId)
                return index;
        }
        return std::nullopt;
    }

    bool addCategory(qsizetype parent, qint64 depth, const std::optional<QJsonObject>& category) {
        // A category at depth 2 would have no place in the result, since menu() reads only two
        // levels of them.
        if (!category || depth == deepestRow)
            return false;
        // The size before the append is the index the new category is about to get, so this line
        // must come first. m_categories and m_depths grow together, as parentOf() reads both with
        // one index.
        m_subcategoriesOf[parent].append(m_categories.size());
        m_categories.append(*category);
        m_depths.append(depth);
        return true;
    }

    bool addRecipe(qsizetype parent, std::optional<QJsonObject> recipe) {
        if (!recipe)
            return false;
        // A missing indexNumber is written as 0, so the field is there in every recipe.
        recipe->insert(QStringLiteral("indexNumber"), recipe->value("indexNumber").toInteger());
        // Translates the list index of the parent into its category id. Top recipes get null, and
        // at() must not be called with their -1.
        recipe->insert(QStringLiteral("recipeCategoryId"),
                       parent == topLevel ? QJsonValue(QJsonValue::Null)
                                          : m_categories.at(parent).value("id"));
        m_recipesOf[parent].append(*recipe);
        return true;
    }

    QJsonObject withRecipes(qsizetype index) const {
        QJsonObject category = m_categories.at(index);
        category.insert(QStringLiteral("indexNumber"), category.value("indexNumber").toInteger());
        category.insert(QStringLiteral("recipes"), m_recipesOf.value(index));
        // Gives subcategories the same fields as top categories, with a list that stays empty.
        category.insert(QStringLiteral("recipeSubCategories"), QJsonArray());
        return category;
    }

    QList<QJsonObject> m_categories;
    QList<qint64> m_depths;
    QHash<qsizetype, QList<qsizetype>> m_subcategoriesOf; // topLevel: the top categories
    QHash<qsizetype, QJsonArray> m_recipesOf;             // topLevel: the top recipes
};

void appendAll(QJsonArray& to, const QJsonArray& items) {
    for (const QJsonValue& item : items)
        to.append(item);
}
} // namespace

QJsonObject currentMenu(const FakeBackend& backend) {
    const QJsonArray stored = backend.collection(menuCollection);
    // Without a stored menu both lists are still there, just empty, so callers can read the result
    // like any other menu.
    if (stored.isEmpty())
        return QJsonObject{{"recipesRoot", QJsonArray()}, {"recipeCategories", QJsonArray()}};
    return stored.first().toObject();
}

void setCurrentMenu(FakeBackend& backend, const QJsonObject& menu) {
    // Replaces the whole list, which keeps the menu its one element.
    backend.setCollection(menuCollection, QJsonArray{menu});
}

std::optional<QJsonObject> menuFromRows(const QJsonArray& rows) {
    MenuBuilder builder;
    for (const QJsonValue& row : rows) {
        // A row that is no object arrives as an empty one and is refused. An empty list of rows is
        // valid and gives an empty menu.
        if (!builder.add(row.toObject()))
            return std::nullopt;
    }
    return builder.menu();
}

QJsonArray menuRecipes(const QJsonObject& menu) {
    // Missing keys read as empty arrays here and below, so an incomplete menu yields fewer
    // recipes, not an error.
    QJsonArray recipes = menu.value("recipesRoot").toArray();
    for (const QJsonValue& category : menu.value("recipeCategories").toArray()) {
        appendAll(recipes, category.toObject().value("recipes").toArray());
        for (const QJsonValue& sub : category.toObject().value("recipeSubCategories").toArray())
            appendAll(recipes, sub.toObject().value("recipes").toArray());
    }
    return recipes;
}

qsizetype menuCategoryCount(const QJsonObject& menu) {
    qsizetype count = 0;
    // One for the category itself plus its subcategories: two categories with 3 and 0 of them
    // count (1 + 3) + (1 + 0) = 5.
    for (const QJsonValue& category : menu.value("recipeCategories").toArray())
        count += 1 + category.toObject().value("recipeSubCategories").toArray().size();
    return count;
}
