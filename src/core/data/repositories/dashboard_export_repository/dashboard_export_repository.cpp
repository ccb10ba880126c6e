#include "core/data/repositories/dashboard_export_repository/dashboard_export_repository.h"

#include "core/data/repositories/repository_support/answer_reading.h"

QCoro::Task<DataRepositoryResult<QList<DashboardExport>>> DashboardExportRepository::getAll() {
    co_return listRead<DashboardExport>(co_await get(m_endpoints.userEventsDashboardExport()));
}
