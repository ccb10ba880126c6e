/*
 * Builds the menus and revisions that the history tests feed to the code they check, and reads
 * node trees back as names. Small builders fill single recipes and categories with fixed defaults,
 * and the menu builders put them together. A finished menu goes on either as JSON for a scripted
 * answer or as a node tree. Lookup by name runs over a preorder listing, so the first match
 * follows tree order.
 */
#include "history_samples.h"

#include <QJsonArray>

namespace history_samples {

Recipe recipe(qint64 id, const QString& name, qint64 number) {
    return Recipe{.id = id, .name = name, .number = number, .color = QStringLiteral("Blue")};
}

history::RecipeCategory category(qint64 id, const QString& name, QList<Recipe> recipes,
                                 QList<history::RecipeCategory> subcategories) {
    // The level is 1 whatever the depth, so a caller that nests the result must raise it, as
    // sixRowMenu does with level 2.
    return history::RecipeCategory{.id = id,
                                   .name = name,
                                   .color = QStringLiteral("Red"),
                                   .categoryLevel = 1,
                                   .recipes = std::move(recipes),
                                   .recipeSubCategories = std::move(subcategories)};
}

RecipeHistory revision(qint64 id, const QString& version) {
    return RecipeHistory{.id = id,
                         .version = version,
                         .timestampUTC = QStringLiteral("2024-06-21T13:05:09.000Z"),
                         .recipeCount = 4,
                         .categoryCount = 2};
}

history::RecipeHierarchy sixRowMenu() {
    Recipe c1 = recipe(3, QStringLiteral("c1"), 7);
    c1.deviceUuid = QStringLiteral("recipe-identity");
    c1.imageZoom = 30;
    c1.transparency = 60;
    c1.recipeCategoryId = 10;
    c1.recipeSteps = {RecipeStep{.id = 5,
                                 .stepNumber = 1,
                                 .cookingTime = 90,
                                 .microwavePower = 600,
                                 .fanSpeed = 2,
                                 .convectionOven = 220,
                                 .grill = 1,
                                 .buzzer = 1,
                                 .sequence = 1,
                                 .deviceUuid = QStringLiteral("step-identity")}};
    history::RecipeCategory subcategory =
        category(11, QStringLiteral("S"), {recipe(4, QStringLiteral("s1"), 1234)});
    subcategory.categoryLevel = 2;
    subcategory.transparency = 40;
    // The lists take copies, so c1 and the subcategory must be complete before this line; a later
    // change to either would not reach the menu.
    history::RecipeCategory top = category(10, QStringLiteral("C"), {c1}, {subcategory});
    top.indexNumber = 7;
    top.imageData = QStringLiteral("QUJD");
    return history::RecipeHierarchy{
        .recipesRoot = {recipe(1, QStringLiteral("A"), 1), recipe(2, QStringLiteral("B"), 2)},
        .recipeCategories = {top}};
}

history::RecipeHierarchy wideMenu(qsizetype recipes, qsizetype categories,
                                  qsizetype childrenPerCategory) {
    history::RecipeHierarchy menu;
    for (qsizetype index = 0; index < recipes; ++index)
        menu.recipesRoot.append(recipe(index + 1, QStringLiteral("R%1").arg(index + 1), index + 1));
    for (qsizetype index = 0; index < categories; ++index) {
        QList<Recipe> children;
        // Ids start at 1000 times the category's position, so they stay distinct between
        // categories up to 1000 children each. The number counts from 0 but the name from 1: the
        // last of 12 children in the third category is C3.12 with id 3011 and number 11.
        for (qsizetype child = 0; child < childrenPerCategory; ++child)
            children.append(recipe(1000 * (index + 1) + child,
                                   QStringLiteral("C%1.%2").arg(index + 1).arg(child + 1), child));
        menu.recipeCategories.append(
            category(index + 1, QStringLiteral("C%1").arg(index + 1), children));
    }
    return menu;
}

QJsonObject nestedMenuJson(int levels) {
    QJsonObject inner;
    // Works from the deepest level outwards, each pass wrapping the object of the pass before.
    // With levels 2, L2 is made first and then placed inside L1, which is what remains in inner.
    for (int level = levels; level >= 1; --level) {
        QJsonArray subcategories;
        // Only the first pass finds inner empty; skipping it gives the deepest category an empty
        // list instead of a list with an empty object.
        if (!inner.isEmpty())
            subcategories.append(inner);
        QJsonObject object = category(level, QStringLiteral("L%1").arg(level),
                                      {recipe(level, QStringLiteral("r%1").arg(level), level)})
                                 .toJson()
                                 .toJsonObject();
        object.insert(QStringLiteral("recipeSubCategories"), subcategories);
        inner = object;
    }
    return QJsonObject{{"recipesRoot", QJsonArray()}, {"recipeCategories", QJsonArray{inner}}};
}

HierarchyNode treeOf(const history::RecipeHierarchy& menu) {
    return HierarchyNode::fromRecipeHierarchy(menu);
}

QJsonObject jsonOf(const history::RecipeHierarchy& menu) {
    return menu.toJson().toJsonObject();
}

namespace {
QString nameOf(const HierarchyNode& node) {
    if (!node.content)
        return QStringLiteral("root");
    return node.content->recipe ? node.content->recipe->name : node.content->category->name;
}
} // namespace

QStringList namesOf(const QList<HierarchyNode>& nodes) {
    QStringList names;
    for (const HierarchyNode& node : nodes)
        names.append(nameOf(node));
    return names;
}

QStringList namesOf(const QList<const HierarchyNode*>& nodes) {
    QStringList names;
    for (const HierarchyNode* node : nodes)
        names.append(nameOf(*node));
    return names;
}

// Names and nodes share their positions, so an index found in one list fits the other. The result
// is a copy that may outlive the tree; an unknown name gives a default node, not a failure.
HierarchyNode nodeNamed(const HierarchyNode& root, const QString& name) {
    const QList<HierarchyNode> nodes = root.preorderTraversal();
    const QStringList names = namesOf(nodes);
    const qsizetype index = names.indexOf(name);
    return index < 0 ? HierarchyNode{} : nodes.at(index);
}

} // namespace history_samples
