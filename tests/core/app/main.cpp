/*
 * Passes the app test classes to one runner, after creating the QCoreApplication their event loop
 * needs.
 */
#include "test_classes.h"
#include "tst_app_cubit.h"
#include "tst_app_scope.h"
#include "tst_user_event_forwarding.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return runTestClasses<TestAppCubit, TestAppScope, TestUserEventForwarding>(argc, argv);
}
