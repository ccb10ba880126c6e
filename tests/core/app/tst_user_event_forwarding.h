/*
 * Declares a back-end test that also owns a simulated oven, replaced around the tests by setUp and
 * tearDown.
 */
#pragma once

#include "backend_test_case.h"

#include <memory>

class OvenSimulator;

class TestUserEventForwarding : public BackendTestCase {
    Q_OBJECT
public:
    TestUserEventForwarding();
    /* Defined where OvenSimulator is complete, as the unique_ptr member requires. */
    ~TestUserEventForwarding() override;

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyTransferEventIsPostedOnce_data();
    void everyTransferEventIsPostedOnce();

private:
    void setUp() override;
    void tearDown() override;

    std::unique_ptr<OvenSimulator> m_oven;
};
