#include "core/data/repositories/roles_repository/roles_repository.h"

#include "core/data/repositories/repository_support/answer_reading.h"

QCoro::Task<DataRepositoryResult<QList<Role>>> RolesRepository::getAll() {
    co_return listRead<Role>(co_await get(m_endpoints.userRoles()));
}
