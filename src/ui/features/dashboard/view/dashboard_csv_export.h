#pragma once

#include "core/data/models/dashboard_export/dashboard_export.h"
#include "core/data/models/store/store.h"

#include <QCoro/QCoroTask>
#include <QList>

class QWidget;

// The Export action of the stores page: the statistics rows of the listed stores as a CSV
// file where the user chooses, then the result dialog. Nothing is written when the user
// cancels or the page is gone by then; a failed write is reported with its reason.
QCoro::Task<> exportDashboardCsv(QWidget* page, QList<DashboardExport> rows, QList<Store> stores);
