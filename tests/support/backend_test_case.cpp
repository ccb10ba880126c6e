/*
 * Gives each test function a new BackendFixture, with a stored login if asked for, and drops it
 * after tearDown().
 */
#include "backend_test_case.h"

#include <QTest>

BackendTestCase::BackendTestCase(Login login)
    : m_login(login) {}

BackendTestCase::~BackendTestCase() = default;

void BackendTestCase::init() {
    m_world = std::make_unique<BackendFixture>();
    // A failed check returns from init() at once, so setUp() never runs in a half-built world.
    QVERIFY2(m_world->problem().isEmpty(), qPrintable(m_world->problem()));
    if (m_login == Login::Stored)
        QVERIFY(m_world->storeLogin());
    setUp();
}

void BackendTestCase::cleanup() {
    tearDown();
    m_world.reset();
}
