#pragma once

#include "core/data/endpoints/endpoints_mapper.h"
#include "core/data/models/role/role.h"
#include "core/data/repositories/authenticated_repository.h"
#include "core/data/repositories/data_repository_result.h"

#include <QCoro/QCoroTask>
#include <QList>

// The user roles the back-end offers.
class RolesRepository : public AuthenticatedRepository {
public:
    using AuthenticatedRepository::AuthenticatedRepository;

    // A missing body, also on failure, is the empty list.
    QCoro::Task<DataRepositoryResult<QList<Role>>> getAll();

private:
    EndpointsMapper m_endpoints;
};
