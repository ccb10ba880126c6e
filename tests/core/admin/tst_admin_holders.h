/*
 * Declares a Qt Test case over a backend fixture, covering writes, refusals, reloads and log-outs.
 * Its private slots are the tests: Qt Test finds them by name through the meta-object and runs
 * them one after another.
 */
#pragma once

#include "backend_test_case.h"

class TestAdminHolders : public BackendTestCase {
    Q_OBJECT
public:
    TestAdminHolders();

private slots:
    /* A slot ending in _data is not run as a test: Qt Test calls it first to fill the table, then
       runs the slot of the same name once for each row. */
    void organisationUnitWrites_data();
    void organisationUnitWrites();
    void organisationUnitRefusalKeepsTheList_data();
    void organisationUnitRefusalKeepsTheList();
    void writeAnsweredWithoutRecordReloadsTheList();
    void toggleEditingFlipsOnlyTheLock();

    void usersAreFetchedWithTheGivenAuthorization();
    void usersAndTheirWritesCarryNoPassword();
    void userWritesAndDelete();

    void addStoreSendsTheStoreAndReloadsTheStatistics();
    void storeChangeStandsWhenTheStatisticsReloadFails();
    void storesStandWhenTheStatisticsFail_data();
    void storesStandWhenTheStatisticsFail();
    void statisticsDateInADaylightSavingGapReads();
    void refusedStoreChangeKeepsEverything();
    void removeStoreRemovesEveryStoreWithThatId();
    void dashboardDataKeepsTheOrderOfFirstOccurrence_data();
    void dashboardDataKeepsTheOrderOfFirstOccurrence();
    void removingTheCurrentOvenLeavesNoneCurrent();
    void ovenListFetchedAgainKeepsTheCurrentOven();
    void ovenListOvertakenByALogOutChangesNothing();
    void listOvertakenByALogOutChangesNothing_data();
    void listOvertakenByALogOutChangesNothing();
    void storesOfALeftRetailChainAreNotOffered();
    void anOvenOfAnotherStoreIsNoTransferTarget();
};
