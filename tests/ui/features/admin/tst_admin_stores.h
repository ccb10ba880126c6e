#pragma once

#include "admin_page_driver.h"
#include "driven_test_case.h"

class AdminPage;

// The stores page: its statistics columns, the export file and the delete guard.
class TestAdminStores : public DrivenTestCase<AdminPageDriver> {
    Q_OBJECT
private slots:
    void storesTableShowsTheStatistics();
    void storesExportWritesTheRowsWhereTheUserChose();
    void storesExportShowsThePathWithoutItsControls_data();
    void storesExportShowsThePathWithoutItsControls();
    void storesExportWritesTheRowsOfTheListedStores_data();
    void storesExportWritesTheRowsOfTheListedStores();
    void storesExportRefusedAfterAFailedStatisticsReload_data();
    void storesExportRefusedAfterAFailedStatisticsReload();
    void storesDeleteGuardAndStatisticsFailureApart();

private:
    // The stores page of the admin, unlocked so that its export can run; nullptr when it
    // could not be opened.
    AdminPage* openStoresToExport();
};
