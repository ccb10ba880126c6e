#pragma once

#include "core/data/endpoints/endpoints_mapper.h"
#include "core/data/models/hierarchy_node/hierarchy_node.h"
#include "core/data/models/recipe_history/recipe_history.h"
#include "core/data/repositories/authenticated_repository.h"
#include "core/data/repositories/data_repository_result.h"

#include <QCoro/QCoroTask>
#include <QList>

// The menu revisions that were sent, and the menu of each.
class MenuTransferRepository : public AuthenticatedRepository {
public:
    using AuthenticatedRepository::AuthenticatedRepository;

    // A missing body, also on failure, is the empty list.
    QCoro::Task<DataRepositoryResult<QList<RecipeHistory>>> getHistory();
    // data: the revision's menu as a tree (its root node); none when the answer has no body.
    QCoro::Task<DataRepositoryResult<HierarchyNode>> getHierarchy(qint64 id);

private:
    EndpointsMapper m_endpoints;
};
