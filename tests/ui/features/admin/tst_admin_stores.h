#pragma once

#include "admin_page_driver.h"
#include "driven_test_case.h"

// The stores page: its statistics columns, the export file and the delete guard.
class TestAdminStores : public DrivenTestCase<AdminPageDriver> {
    Q_OBJECT
private slots:
    void storesTableShowsTheStatistics();
    void storesExportWritesTheRowsWhereTheUserChose();
    void storesExportWritesTheRowsOfTheListedStores_data();
    void storesExportWritesTheRowsOfTheListedStores();
    void storesExportRefusedAfterAFailedStatisticsReload_data();
    void storesExportRefusedAfterAFailedStatisticsReload();
    void storesDeleteGuardAndStatisticsFailureApart();
};
