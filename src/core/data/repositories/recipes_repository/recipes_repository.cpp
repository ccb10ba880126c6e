#include "core/data/repositories/recipes_repository/recipes_repository.h"

#include "core/data/repositories/repository_support/answer_reading.h"

#include <QUuid>

namespace {
QString freshUuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

Recipe withFreshIdentities(Recipe recipe) {
    recipe.deviceUuid = freshUuid();
    for (RecipeStep& step : recipe.recipeSteps)
        step.deviceUuid = freshUuid();
    return recipe;
}

DataRepositoryResult<QList<Recipe>> withFreshIdentities(DataRepositoryResult<QList<Recipe>> read) {
    for (Recipe& recipe : *read.data)
        recipe = withFreshIdentities(std::move(recipe));
    return read;
}

RecipeStep emptyStep(qint64 stepNumber) {
    return RecipeStep{
        .stepNumber = stepNumber, .sequence = stepNumber == 1 ? 1 : 0, .deviceUuid = freshUuid()};
}
} // namespace

QCoro::Task<DataRepositoryResult<QList<Recipe>>> RecipesRepository::getAll() {
    co_return withFreshIdentities(
        co_await requestList<Recipe>(HttpMethod::Get, m_endpoints.recipesGetAll()));
}

QCoro::Task<DataRepositoryResult<QList<Recipe>>>
RecipesRepository::createChanges(RecipeChanges changes) {
    co_return withFreshIdentities(co_await requestList<Recipe>(
        HttpMethod::Post, m_endpoints.recipes(), JsonBody::fromText(changes.toJson().toJsonText()),
        ErrorBody::Pass));
}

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
