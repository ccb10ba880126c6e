#pragma once

#include "backend_fixture.h"

#include <QObject>

#include <memory>

// A test class whose every test function runs in a world of its own: a fresh BackendFixture
// before it, nothing of it after. Derived classes add their own set-up in setUp() and
// tearDown(); a failed check in setUp() stops the test function as a failed init() does.
class BackendTestCase : public QObject {
    Q_OBJECT
public:
    enum class Login { None, Stored };

    explicit BackendTestCase(Login login = Login::None);
    ~BackendTestCase() override;

protected:
    // The world is the test's, not part of the test object's state: const helpers reach it too.
    BackendFixture& world() const { return *m_world; }
    FakeBackend& backend() const { return m_world->backend(); }

    virtual void setUp() {}
    // Runs while the world still stands.
    virtual void tearDown() {}

    // Found by name by QTest; not private, so that QTest does not take them for tests.
protected slots:
    void init();
    void cleanup();

private:
    const Login m_login;
    std::unique_ptr<BackendFixture> m_world;
};
