/*
 * Reads the list of sent menus and single menus out of it, the latter turned into a tree of nodes
 * for the caller.
 */
#include "core/data/repositories/menu_transfer_repository/menu_transfer_repository.h"

QCoro::Task<DataRepositoryResult<QList<RecipeHistory>>> MenuTransferRepository::getHistory() {
    co_return co_await requestList<RecipeHistory>(HttpMethod::Get, m_endpoints.recipeListHistory());
}

QCoro::Task<DataRepositoryResult<HierarchyNode>> MenuTransferRepository::getHierarchy(qint64 id) {
    const auto read = co_await requestRecord<history::RecipeHierarchy>(
        HttpMethod::Get, m_endpoints.recipeListHistoryById(id));
    // Only the message is carried over, so a failure stays a failure, while the response and the
    // error body are left behind.
    DataRepositoryResult<HierarchyNode> result{.message = read.message};
    // Without a record there is nothing to convert, and data stays none.
    if (read.data)
        result.data = HierarchyNode::fromRecipeHierarchy(*read.data);
    co_return result;
}
