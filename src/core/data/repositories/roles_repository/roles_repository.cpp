/*
 * Fetches the user roles with a single GET, read as a list.
 */
#include "core/data/repositories/roles_repository/roles_repository.h"

QCoro::Task<DataRepositoryResult<QList<Role>>> RolesRepository::getAll() {
    co_return co_await requestList<Role>(HttpMethod::Get, m_endpoints.userRoles());
}
