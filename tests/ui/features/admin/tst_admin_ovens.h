#pragma once

#include "admin_page_driver.h"
#include "driven_test_case.h"

// The ovens of the own store (the system settings page): the lock, the oven form with its
// moment pickers and its store, the question when a save would drop oven settings edits,
// delete, and the narrow window.
class TestAdminOvens : public DrivenTestCase<AdminPageDriver> {
    Q_OBJECT
private slots:
    void ovensOfTheOwnStoreBehindTheLock();
    void ovenAddSendsANewOvenInstalledNow();
    void ovenEditSendsTheChosenMomentAndItsId();
    void ovenFormShowsTheOvensStore_data();
    void ovenFormShowsTheOvensStore();
    void savingAnotherOvenAsksAboutSettingsNotUploaded_data();
    void savingAnotherOvenAsksAboutSettingsNotUploaded();
    void ovenDeleteAndItsFailureShown();
    void ovensOnANarrowWindowWithoutThePermission();
};
