#include "core/data/repositories/menu_transfer_repository/menu_transfer_repository.h"

#include "core/data/repositories/repository_support/answer_reading.h"

QCoro::Task<DataRepositoryResult<QList<RecipeHistory>>> MenuTransferRepository::getHistory() {
    co_return listRead<RecipeHistory>(co_await get(m_endpoints.recipeListHistory()));
}

QCoro::Task<DataRepositoryResult<HierarchyNode>> MenuTransferRepository::getHierarchy(qint64 id) {
    const auto read =
        recordRead<history::RecipeHierarchy>(co_await get(m_endpoints.recipeListHistoryById(id)));
    DataRepositoryResult<HierarchyNode> result{.message = read.message};
    if (read.data)
        result.data = HierarchyNode::fromRecipeHierarchy(*read.data);
    co_return result;
}
