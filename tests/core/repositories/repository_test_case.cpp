/*
 * Passes the operation lists of the subclass to the shared row builders and checks; QtTest pairs
 * each test slot with its _data slot by name.
 */
#include "repository_test_case.h"

#include <QTest>

void RepositoryTestCase::sendsItsRequest_data() {
    addRequestRows(requestOperations());
}

void RepositoryTestCase::sendsItsRequest() {
    QFETCH(Operation, operation);
    checkRequest(world(), operation);
}

void RepositoryTestCase::reportsFailures_data() {
    addFailureRows(failureOperations());
}

void RepositoryTestCase::reportsFailures() {
    QFETCH(Operation, operation);
    QFETCH(Failure, failure);
    checkFailure(world(), operation, failure);
}
