#include "test_classes.h"
#include "tst_admin_forms.h"
#include "tst_admin_holders.h"
#include "tst_dashboard_csv.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    // A zone with an offset and a daylight-saving gap, so that local time cannot hide in the
    // dates.
    qputenv("TZ", "Europe/Berlin");
    QCoreApplication app(argc, argv);
    return runTestClasses<TestAdminHolders, TestDashboardCsv, TestAdminForms>(argc, argv);
}
