#include "repository_test_case.h"

#include <QTest>

void RepositoryTestCase::init() {
    m_fixture = std::make_unique<BackendFixture>();
    QVERIFY2(m_fixture->problem().isEmpty(), qPrintable(m_fixture->problem()));
    QVERIFY(m_fixture->storeLogin());
}

void RepositoryTestCase::cleanup() {
    m_fixture.reset();
}

void RepositoryTestCase::sendsItsRequest_data() {
    addRequestRows(requestOperations());
}

void RepositoryTestCase::sendsItsRequest() {
    QFETCH(Operation, operation);
    checkRequest(*m_fixture, operation);
}

void RepositoryTestCase::reportsFailures_data() {
    addFailureRows(failureOperations());
}

void RepositoryTestCase::reportsFailures() {
    QFETCH(Operation, operation);
    QFETCH(Failure, failure);
    checkFailure(*m_fixture, operation, failure);
}
