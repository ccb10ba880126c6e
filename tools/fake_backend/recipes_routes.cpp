/*
 * Returns all recipes and applies a batch of deletions and written recipes to them. The batch runs
 * on a local copy: apply removes, then replaces or appends, and the copy is stored only when each
 * recipe was valid and the result is within the limit. One bad recipe therefore refuses the whole
 * upload. The answer is the full new list, in which the caller finds the ids given to new entries.
 */
#include "recipes_routes.h"

#include "fake_backend.h"
#include "json_collection.h"
#include "route_answers.h"

namespace {
const QString recipesCollection = QStringLiteral("Recipes");

// Looks at the steps of all recipes, so a new id is free in the whole list and not just within one
// recipe.
qint64 nextStepId(const QJsonArray& recipes) {
    QJsonArray steps;
    for (const QJsonValue& recipe : recipes) {
        for (const QJsonValue& step : recipe.toObject().value("recipeSteps").toArray())
            steps.append(step);
    }
    return nextId(steps);
}

bool isRecipe(const QJsonObject& recipe) {
    return integerOf(recipe.value("id")) && integerOf(recipe.value("number")) &&
           textOf(recipe.value("name")) && recipe.value("color").isString() &&
           recipe.value("recipeSteps").isArray();
}

// New recipes and new steps (id 0) get the next free ids.
QJsonObject stored(QJsonObject recipe, QJsonArray& recipes) {
    if (recipe.value("id").toInteger() == 0)
        recipe.insert(QStringLiteral("id"), nextId(recipes));
    QJsonArray steps;
    for (const QJsonValue& value : recipe.value("recipeSteps").toArray()) {
        QJsonObject step = value.toObject();
        // The list does not change in this loop, so the offset keeps new ids apart. If the next
        // free id is 41, steps with the ids 0, 12, 0 get 41, 12, 43.
        if (step.value("id").toInteger() == 0)
            step.insert(QStringLiteral("id"), nextStepId(recipes) + steps.size());
        steps.append(step);
    }
    recipe.insert(QStringLiteral("recipeSteps"), steps);
    return recipe;
}

bool apply(QJsonArray& recipes, const QJsonObject& changes) {
    // Deletions come first, so an id in both lists is removed and then appended anew; unknown ids
    // are skipped.
    for (const QJsonValue& id : changes.value("deleteIds").toArray()) {
        const qsizetype index = indexOfId(recipes, id.toInteger());
        if (index >= 0)
            recipes.removeAt(index);
    }
    for (const QJsonValue& value : changes.value("recipes").toArray()) {
        const QJsonObject recipe = value.toObject();
        if (!isRecipe(recipe))
            return false;
        // Each recipe joins the list before the next is handled, so two new ones get different
        // ids.
        const QJsonObject next = stored(recipe, recipes);
        const qsizetype index = indexOfId(recipes, next.value("id").toInteger());
        if (index >= 0)
            recipes.replace(index, next);
        else
            recipes.append(next);
    }
    return true;
}

FakeResponse uploadChanges(FakeBackend& backend, const FakeRequest& request) {
    const std::optional<QJsonObject> changes = objectBody(request);
    if (!changes || !changes->value("recipes").isArray() || !changes->value("deleteIds").isArray())
        return invalidData();
    QJsonArray recipes = backend.collection(recipesCollection);
    if (!apply(recipes, *changes))
        return invalidData();
    // Checked after the deletions: with 100 stored, one out and one in passes.
    if (recipes.size() > recipeLimit)
        return recipeLimitReached();
    backend.setCollection(recipesCollection, recipes);
    return FakeResponse::json(200, recipes);
}
} // namespace

void addRecipesRoutes(FakeBackend& backend) {
    backend.addRoute("GET", "/Recipes/complete", [&backend](const FakeRequest&) {
        return FakeResponse::json(200, backend.collection(recipesCollection));
    });
    backend.addRoute("POST", "/Recipes", [&backend](const FakeRequest& request) {
        return uploadChanges(backend, request);
    });
}
