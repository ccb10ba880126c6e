/*
 * Declares a Qt Test class whose private slots the test runner finds through the meta-object and
 * calls one after another. A slot ending in _data is no test itself: it fills the table for the
 * slot of the same name without the suffix, which then runs once per row. A test without such a
 * partner runs once.
 */
#pragma once

#include "backend_test_case.h"

class TestHolderLoads : public BackendTestCase {
    Q_OBJECT
public:
    TestHolderLoads();

private slots:
    void regionsGetAll();
    void retailChainsGetAll();

    /* The two names must match except for _data; otherwise the test runs without its rows. */
    void getOvensKeepsTheStoresOvensByName_data();
    void getOvensKeepsTheStoresOvensByName();
    void failedGetOvensKeepsTheList();
    void addOvenAppendsTheStoredOven_data();
    void addOvenAppendsTheStoredOven();
    void updateOvenMakesTheEditedOvenCurrent_data();
    void updateOvenMakesTheEditedOvenCurrent();
    void removeOvenKeepsOrDropsTheCurrentOven_data();
    void removeOvenKeepsOrDropsTheCurrentOven();
    void failedOvenChangesKeepListAndCurrentOven_data();
    void failedOvenChangesKeepListAndCurrentOven();
    void ovenAddedWithoutAnAnswerIsFetchedAgain();

    void getStoresBuildsTheDashboardData();
    void aggregationSummarisesTheRowsOfEachStore();
    void aggregationKeepsTheLaterOfEqualMoments();
    void aggregationComparesMomentsToTheMicrosecond_data();
    void aggregationComparesMomentsToTheMicrosecond();
    void longListsAggregateAsInOnePass();
    void failedGetStoresReportsTheFirstFailure_data();
    void failedGetStoresReportsTheFirstFailure();

    void getSettingsStates_data();
    void getSettingsStates();
    void getSettingsKeepsAnEarlierError();
    void getSettingsDropsAnOvertakenAnswer();

    void holderDestroyedWhileWaitingStaysQuiet_data();
    void holderDestroyedWhileWaitingStaysQuiet();
};
