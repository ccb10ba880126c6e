#pragma once

#include <QObject>

#include <memory>

class RepositoryFixture;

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
    void logOutHandlerNavigatesAfterEverythingIsCleared();

private:
    std::unique_ptr<RepositoryFixture> m_world;
};
