#pragma once

#include <QTest>

// Runs several test classes in one executable, each on a fresh object, one after another;
// the result is non-zero when any of them failed.
template <typename... TestClasses>
int runTestClasses(int argc, char** argv) {
    int status = 0;
    const auto run = [&]<typename TestClass>() {
        TestClass test;
        status |= QTest::qExec(&test, argc, argv);
    };
    (run.template operator()<TestClasses>(), ...);
    return status;
}
