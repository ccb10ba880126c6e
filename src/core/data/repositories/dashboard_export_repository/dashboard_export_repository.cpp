/*
 * Fetches the statistics rows with one GET through the base's requestList, which reads the answer
 * straight into records.
 */
#include "core/data/repositories/dashboard_export_repository/dashboard_export_repository.h"

QCoro::Task<DataRepositoryResult<QList<DashboardExport>>> DashboardExportRepository::getAll() {
    co_return co_await requestList<DashboardExport>(HttpMethod::Get,
                                                    m_endpoints.userEventsDashboardExport());
}
