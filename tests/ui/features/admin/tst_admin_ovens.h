#pragma once

#include "admin_page_driver.h"
#include "driven_test_case.h"

// The ovens of the own store (the system settings page): the lock, the oven form with its
// moment pickers, delete, and the narrow window.
class TestAdminOvens : public DrivenTestCase<AdminPageDriver> {
    Q_OBJECT
private slots:
    void ovensOfTheOwnStoreBehindTheLock();
    void ovenAddSendsANewOvenInstalledNow();
    void ovenEditSendsTheChosenMomentAndItsId();
    void ovenFormShowsTheOvensStore_data();
    void ovenFormShowsTheOvensStore();
    void ovenDeleteAndItsFailureShown();
    void ovensOnANarrowWindowWithoutThePermission();
};
