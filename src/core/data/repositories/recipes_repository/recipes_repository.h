#pragma once

#include "core/data/endpoints/endpoints_mapper.h"
#include "core/data/models/recipe/recipe.h"
#include "core/data/models/recipe_changes/recipe_changes.h"
#include "core/data/repositories/authenticated_repository.h"
#include "core/data/repositories/data_repository_result.h"

#include <QCoro/QCoroTask>
#include <QList>

// The recipes of the back-end. Every recipe read from an answer, and each of its steps, gets
// a new random deviceUuid: identities from the back-end are never kept. An answer with a
// recipe the editor cannot hold (recipe_intake.h) fails whole.
class RecipesRepository : public AuthenticatedRepository {
public:
    using AuthenticatedRepository::AuthenticatedRepository;

    // A missing body, also on failure, is the empty list.
    QCoro::Task<DataRepositoryResult<QList<Recipe>>> getAll();
    // Uploads the changes; data is the back-end's list after them. The error body is passed
    // on, since its "message" names the back-end's refusals (the recipe limit).
    QCoro::Task<DataRepositoryResult<QList<Recipe>>> createChanges(RecipeChanges changes);

    // A recipe not yet on the back-end: number + 1, "New recipe", "Blue", three empty steps
    // of which the first is in sequence.
    static Recipe createLocal(qint64 number);

private:
    EndpointsMapper m_endpoints;
};
