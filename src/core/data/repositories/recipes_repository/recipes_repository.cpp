/*
 * Loads and uploads recipes and builds new ones locally. Both back-end calls pass their list
 * through held, which either refuses it whole or replaces every deviceUuid in it. createLocal
 * sends nothing and draws its identities from the same generator.
 */
#include "core/data/repositories/recipes_repository/recipes_repository.h"

#include "core/data/convertors/record_bounds.h"
#include "core/data/models/recipe/recipe_intake.h"
#include "core/data/repositories/repository_support/answer_reading.h"

#include <QUuid>

namespace {
QString freshUuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Works on its own copy; the recipe and each step get separate identifiers, never a shared one.
Recipe withFreshIdentities(Recipe recipe) {
    recipe.deviceUuid = freshUuid();
    for (RecipeStep& step : recipe.recipeSteps)
        step.deviceUuid = freshUuid();
    return recipe;
}

// The recipes the editor can hold, each with new identities; none when one of them is refused.
DataRepositoryResult<QList<Recipe>> held(DataRepositoryResult<QList<Recipe>> read) {
    // Needs read.data to be set, since it is dereferenced unchecked. The check runs over the whole
    // list first, so one refused recipe empties the list and no partial result gets out.
    if (const std::optional<JsonError> refused = recipe_intake::firstRefused(*read.data)) {
        read.data = QList<Recipe>();
        read.message = unreadableAnswer(refused->message);
        return read;
    }
    for (Recipe& recipe : *read.data)
        recipe = withFreshIdentities(std::move(recipe));
    return read;
}

// Step 1 gets sequence 1; steps 2 and 3 get sequence 0.
RecipeStep emptyStep(qint64 stepNumber) {
    return RecipeStep{
        .stepNumber = stepNumber, .sequence = stepNumber == 1 ? 1 : 0, .deviceUuid = freshUuid()};
}
} // namespace

QCoro::Task<DataRepositoryResult<QList<Recipe>>> RecipesRepository::getAll() {
    co_return held(co_await requestList<Recipe>(HttpMethod::Get, m_endpoints.recipesGetAll(), {},
                                                ErrorBody::Drop, record_bounds::mostRecipes));
}

QCoro::Task<DataRepositoryResult<QList<Recipe>>>
RecipesRepository::createChanges(RecipeChanges changes) {
    // The answer gets new identities too, so a recipe just sent cannot be found in the result by
    // its old deviceUuid.
    co_return held(co_await requestList<Recipe>(HttpMethod::Post, m_endpoints.recipes(),
                                                JsonBody::fromText(changes.toJson().toJsonText()),
                                                ErrorBody::Pass, record_bounds::mostRecipes));
}

// The argument is the number to count on from: 7 gives recipe number 8.
Recipe RecipesRepository::createLocal(qint64 number) {
    return Recipe{.id = 0,
                  .name = QStringLiteral("New recipe"),
                  .number = number + 1,
                  .color = QStringLiteral("Blue"),
                  .transparency = 100,
                  .imageZoom = 0,
                  .deviceUuid = freshUuid(),
                  .recipeSteps = {emptyStep(1), emptyStep(2), emptyStep(3)}};
}
