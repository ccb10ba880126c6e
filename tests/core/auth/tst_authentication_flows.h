#pragma once

#include <QObject>

#include <memory>

class BackendFixture;

class TestAuthenticationFlows : public QObject {
    Q_OBJECT
public:
    TestAuthenticationFlows();
    ~TestAuthenticationFlows() override;

private slots:
    void init();
    void cleanup();

    void clearEditableStateCreatesHoldersInOrder();
    void clearEditableStateResetsUsedHoldersRegionsLast();
    void clearDatabaseForgetsOnlyTheChoices_data();
    void clearDatabaseForgetsOnlyTheChoices();
    void logOutCompletesWhenEverythingIsCleared();
    void logOutLeavesNoTokenForTheNextUser();

private:
    std::unique_ptr<BackendFixture> m_world;
};
