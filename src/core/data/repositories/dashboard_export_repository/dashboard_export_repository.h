#pragma once

#include "core/data/endpoints/endpoints_mapper.h"
#include "core/data/models/dashboard_export/dashboard_export.h"
#include "core/data/repositories/authenticated_repository.h"
#include "core/data/repositories/data_repository_result.h"

#include <QCoro/QCoroTask>
#include <QList>

// The transfer statistics, one row per oven.
class DashboardExportRepository : public AuthenticatedRepository {
public:
    using AuthenticatedRepository::AuthenticatedRepository;

    // A missing body, also on failure, is the empty list.
    QCoro::Task<DataRepositoryResult<QList<DashboardExport>>> getAll();

private:
    EndpointsMapper m_endpoints;
};
