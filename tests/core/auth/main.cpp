#include "tst_auth_cubit.h"
#include "tst_authentication_flows.h"
#include "tst_holder_loads.h"

#include <QCoreApplication>
#include <QTest>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int status = 0;
    {
        TestAuthCubit test;
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        TestAuthenticationFlows test;
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        TestHolderLoads test;
        status |= QTest::qExec(&test, argc, argv);
    }
    return status;
}
