#pragma once

#include "backend_test_case.h"

#include <memory>

// A back-end test class that drives one page: each test function gets a fresh driver on its
// fresh world. Q_OBJECT is left to the test classes; this adds no slots.
template <typename Driver>
class DrivenTestCase : public BackendTestCase {
public:
    using BackendTestCase::BackendTestCase;

protected:
    Driver& driver() { return *m_driver; }

    // A derived set-up calls this first; the driver needs the world.
    void setUp() override { m_driver = std::make_unique<Driver>(world()); }
    void tearDown() override { m_driver.reset(); }

private:
    std::unique_ptr<Driver> m_driver;
};
