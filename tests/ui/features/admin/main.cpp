/*
 * Runs four admin UI test classes in one process, with the application's theme applied to the
 * QApplication before any of them starts.
 */
#include "test_classes.h"
#include "tst_admin_organisation_units.h"
#include "tst_admin_ovens.h"
#include "tst_admin_stores.h"
#include "tst_admin_users.h"
#include "ui/shared/styles/app_themes.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    AppThemes::apply(app);
    return runTestClasses<TestAdminOrganisationUnits, TestAdminStores, TestAdminUsers,
                          TestAdminOvens>(argc, argv);
}
