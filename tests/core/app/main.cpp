#include "tst_app_cubit.h"
#include "tst_app_scope.h"

#include <QCoreApplication>
#include <QTest>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int status = 0;
    {
        TestAppCubit test;
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        TestAppScope test;
        status |= QTest::qExec(&test, argc, argv);
    }
    return status;
}
