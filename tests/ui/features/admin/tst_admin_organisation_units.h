#pragma once

#include "admin_page_driver.h"
#include "driven_test_case.h"

// The regions and retail chains pages, and the edit that every page of addresses shares: the
// list, the lock, the record dialog and the delete guards; a saved edit, also of a user or an
// oven, selects what was stored.
class TestAdminOrganisationUnits : public DrivenTestCase<AdminPageDriver> {
    Q_OBJECT
private slots:
    void drawerReachesEveryAdministrationPage();
    void everyColumnTitleIsWholeInEveryLanguage();
    void narrowWindowsShowEveryColumn_data();
    void narrowWindowsShowEveryColumn();
    void regionsListLockAndView();
    void lockWithoutPermissionDoesNothing();
    void addRefusedReopensWithTheEnteredValuesThenSucceeds();
    void administratorOfTheLoginStepsAddsARegionAndAChain();
    void editSelectsTheStoredRecord_data();
    void editSelectsTheStoredRecord();
    void deleteGuardAndSignedConfirmation();
    void retailChainsPageFollowsThePattern();
};
