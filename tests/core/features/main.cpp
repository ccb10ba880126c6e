/*
 * Creates the Qt application object before both test classes run on the command line.
 */
#include "test_classes.h"
#include "tst_holder_states.h"
#include "tst_user_events.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return runTestClasses<TestHolderStates, TestUserEvents>(argc, argv);
}
