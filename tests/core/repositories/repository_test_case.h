#pragma once

#include "backend_test_case.h"
#include "operation_checks.h"

#include <QList>

// The shape every repository test shares: a fresh back-end world with a stored login per
// case, and the request and failure tables over the operations the subclass names.
class RepositoryTestCase : public BackendTestCase {
    Q_OBJECT
public:
    RepositoryTestCase()
        : BackendTestCase(Login::Stored) {}

protected:
    virtual QList<Operation> requestOperations() const = 0;
    virtual QList<Operation> failureOperations() const = 0;

private slots:
    void sendsItsRequest_data();
    void sendsItsRequest();
    void reportsFailures_data();
    void reportsFailures();
};
