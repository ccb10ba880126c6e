#include "menu_data.h"

#include "fake_backend.h"
#include "json_collection.h"

#include <QHash>
#include <QStringList>

namespace {
const QString kMenu = QStringLiteral("RecipesHierarchy");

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
    const QJsonObject object = row.value(QLatin1String(key)).toObject();
    if (!hasFields(object, integers, {"name", "color"}))
        return std::nullopt;
    return object;
}

// Collects the rows top-down; a parent always comes before its children.
class MenuBuilder {
public:
    bool add(const QJsonObject& row) {
        if (!hasFields(row, {"id", "type"}, {"name", "parent"}))
            return false;
        const QString key =
            QString::number(row.value("id").toInteger()) + ' ' + row.value("name").toString();
        const QString parent = row.value("parent").toString();
        const qint64 type = row.value("type").toInteger();
        if (type == 0)
            return addCategory(key, parent, payload(row, "category", {"id", "categoryLevel"}));
        return type == 1 &&
               addRecipe(parent,
                         payload(row, "recipe", {"id", "number", "imageZoom", "transparency"}));
    }

    QJsonObject menu() const {
        QJsonArray categories;
        for (const QString& key : m_topCategories) {
            QJsonObject category = withRecipes(key);
            QJsonArray subcategories;
            for (const QString& sub : m_subcategoriesOf.value(key))
                subcategories.append(withRecipes(sub));
            category.insert(QStringLiteral("recipeSubCategories"), subcategories);
            categories.append(category);
        }
        return QJsonObject{{"recipesRoot", m_rootRecipes}, {"recipeCategories", categories}};
    }

private:
    bool addCategory(const QString& key, const QString& parent,
                     const std::optional<QJsonObject>& category) {
        if (!category || m_categories.contains(key))
            return false;
        if (parent.isEmpty()) {
            m_topCategories.append(key);
        } else if (m_topCategories.contains(parent)) {
            m_subcategoriesOf[parent].append(key);
        } else {
            return false;
        }
        m_categories.insert(key, *category);
        return true;
    }

    bool addRecipe(const QString& parent, std::optional<QJsonObject> recipe) {
        if (!recipe || !(parent.isEmpty() || m_categories.contains(parent)))
            return false;
        recipe->insert(QStringLiteral("indexNumber"), recipe->value("indexNumber").toInteger());
        if (parent.isEmpty()) {
            recipe->insert(QStringLiteral("recipeCategoryId"), QJsonValue::Null);
            m_rootRecipes.append(*recipe);
        } else {
            recipe->insert(QStringLiteral("recipeCategoryId"), m_categories[parent].value("id"));
            m_recipesOf[parent].append(*recipe);
        }
        return true;
    }

    QJsonObject withRecipes(const QString& key) const {
        QJsonObject category = m_categories.value(key);
        category.insert(QStringLiteral("indexNumber"), category.value("indexNumber").toInteger());
        category.insert(QStringLiteral("recipes"), m_recipesOf.value(key));
        category.insert(QStringLiteral("recipeSubCategories"), QJsonArray());
        return category;
    }

    QJsonArray m_rootRecipes;
    QStringList m_topCategories;
    QHash<QString, QJsonObject> m_categories;
    QHash<QString, QStringList> m_subcategoriesOf;
    QHash<QString, QJsonArray> m_recipesOf;
};

void appendAll(QJsonArray& to, const QJsonArray& items) {
    for (const QJsonValue& item : items)
        to.append(item);
}
} // namespace

QJsonObject currentMenu(const FakeBackend& backend) {
    const QJsonArray stored = backend.collection(kMenu);
    if (stored.isEmpty())
        return QJsonObject{{"recipesRoot", QJsonArray()}, {"recipeCategories", QJsonArray()}};
    return stored.first().toObject();
}

void setCurrentMenu(FakeBackend& backend, const QJsonObject& menu) {
    backend.setCollection(kMenu, QJsonArray{menu});
}

std::optional<QJsonObject> menuFromRows(const QJsonArray& rows) {
    MenuBuilder builder;
    for (const QJsonValue& row : rows) {
        if (!builder.add(row.toObject()))
            return std::nullopt;
    }
    return builder.menu();
}

QJsonArray menuRecipes(const QJsonObject& menu) {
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
    for (const QJsonValue& category : menu.value("recipeCategories").toArray())
        count += 1 + category.toObject().value("recipeSubCategories").toArray().size();
    return count;
}
