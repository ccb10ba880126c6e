#pragma once

#include <QObject>

#include <memory>

class BackendFixture;

class TestAdminHolders : public QObject {
    Q_OBJECT
public:
    TestAdminHolders();
    ~TestAdminHolders() override;

private slots:
    void init();
    void cleanup();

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
    void removingTheCurrentOvenMakesTheNextCurrent();

private:
    std::unique_ptr<BackendFixture> m_world;
};
