#pragma once

#include "fake_backend.h"
#include "test_environment.h"

#include <QList>
#include <QString>

#include <memory>

class LocalDatabase;

// One test case's world: a temporary home, the fake back-end on a loopback port seeded with
// the demo data, the configuration pointing at it and an open local database in the registry.
class BackendFixture {
public:
    static constexpr auto storedToken = "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiI0MiJ9.s1g-_+/=";

    BackendFixture();
    ~BackendFixture();
    BackendFixture(const BackendFixture&) = delete;
    BackendFixture& operator=(const BackendFixture&) = delete;

    // Empty when the world is ready; the reason otherwise.
    QString problem() const { return m_problem; }

    FakeBackend& backend() { return *m_backend; }
    LocalDatabase& database() { return *m_database; }
    // The key file that protects the stored token.
    QString tokenKeyFile() const { return m_environment.home() + QStringLiteral("/token.key"); }

    // A stored login holding this token, as the login state holder leaves it.
    bool storeLogin(const QString& token = QString::fromLatin1(storedToken));
    // Every address then leads to a loopback port where nobody listens.
    void pointAtClosedPort();

    // The types of the user events posted so far, sorted: posts may overlap, so the back-end
    // may see them in any order.
    QList<qint64> postedEventTypes() const;

private:
    void useApiBase(const QString& base);

    TestEnvironment m_environment;
    std::unique_ptr<FakeBackend> m_backend;
    std::shared_ptr<LocalDatabase> m_database;
    QString m_problem;
};
