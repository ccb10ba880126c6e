/*
 * Declares the Qt Test class for user events; the runner calls init() and cleanup() around each
 * test function, and around each row where a _data slot supplies rows.
 */
#pragma once

#include <QObject>

#include <memory>

class FakeBackend;
class TestEnvironment;

class TestUserEvents : public QObject {
    Q_OBJECT
public:
    TestUserEvents();
    ~TestUserEvents() override;

private slots:
    void init();
    void cleanup();
    void publishedEventsReachEveryListenerInALaterTurn();
    void createOnePostsTheEvent_data();
    void createOnePostsTheEvent();
    void aLaterSuccessKeepsTheErrorOfAFailedPost();

private:
    std::unique_ptr<TestEnvironment> m_environment;
    std::unique_ptr<FakeBackend> m_backend;
};
