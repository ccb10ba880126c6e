#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class App;
class AssetCopy;
class Bootstrap;
class FakeBackend;
class TestEnvironment;

// The real application for one test case: a temporary home, the fake back-end with demo
// data on loopback and a private copy of the assets pointing at it. It starts the
// application through its own start-up and takes the user's steps on the login.
class AppWalk {
public:
    AppWalk();
    ~AppWalk();
    AppWalk(const AppWalk&) = delete;
    AppWalk& operator=(const AppWalk&) = delete;

    // The shown root after the whole start-up; nullptr when a step failed.
    App* start();
    // As closing the window does; start() then runs the start-up again.
    void stop();

    FakeBackend& backend() { return *m_backend; }
    // "METHOD path" of every request so far.
    QStringList requestLines() const;

    // Types the demo user's name as name and password, accepts the terms and logs in.
    static void logIn(App* root, const QString& name);
    // Waits for the step's list, picks its first entry and presses Next.
    static void chooseFirstAndGoOn(App* root, const char* formName);

private:
    std::unique_ptr<TestEnvironment> m_environment;
    std::unique_ptr<FakeBackend> m_backend;
    std::unique_ptr<AssetCopy> m_assets;
    std::unique_ptr<Bootstrap> m_bootstrap;
    QByteArray m_bundle;
};
