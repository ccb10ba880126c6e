#include "tst_holder_states.h"
#include "tst_user_events.h"

#include <QCoreApplication>
#include <QTest>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int status = 0;
    {
        TestHolderStates test;
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        TestUserEvents test;
        status |= QTest::qExec(&test, argc, argv);
    }
    return status;
}
