#pragma once

#include "backend_fixture.h"
#include "operation_checks.h"

#include <QList>
#include <QObject>

#include <memory>

// The shape every repository test shares: a fresh back-end world with a stored login per
// case, and the request and failure tables over the operations the subclass names.
class RepositoryTestCase : public QObject {
    Q_OBJECT

protected:
    virtual QList<Operation> requestOperations() const = 0;
    virtual QList<Operation> failureOperations() const = 0;

    BackendFixture& fixture() { return *m_fixture; }
    FakeBackend& backend() { return m_fixture->backend(); }

private slots:
    void init();
    void cleanup();
    void sendsItsRequest_data();
    void sendsItsRequest();
    void reportsFailures_data();
    void reportsFailures();

private:
    std::unique_ptr<BackendFixture> m_fixture;
};
