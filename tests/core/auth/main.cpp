/*
 * Passes the auth test classes to one runner, under the QCoreApplication whose event loop awaited
 * calls need.
 */
#include "test_classes.h"
#include "tst_auth_cubit.h"
#include "tst_authentication_flows.h"
#include "tst_holder_loads.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return runTestClasses<TestAuthCubit, TestAuthenticationFlows, TestHolderLoads>(argc, argv);
}
