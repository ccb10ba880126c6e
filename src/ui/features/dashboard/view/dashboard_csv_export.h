#pragma once

#include "core/features/store/cubit/state/store_cubit_state.h"

#include <QCoro/QCoroTask>

class QWidget;

// The Export action of the stores page: the statistics rows of the listed stores as a CSV
// file where the user chooses, then the result dialog. Nothing is written when the user
// cancels or the page is gone by then; a failed write is reported with its reason. Rows that a
// failed statistics reload left behind are not written: the failure is reported instead.
QCoro::Task<> exportDashboardCsv(QWidget* page, StoreCubitState held);
