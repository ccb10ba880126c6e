/*
 * Runs the history, tree and layout tests in one process, once the application exists and carries
 * the app's themes.
 */
#include "test_classes.h"
#include "tst_menu_transfer_history.h"
#include "tst_menu_transfer_layouts.h"
#include "tst_menu_transfer_tree.h"
#include "ui/shared/styles/app_themes.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    AppThemes::apply(app);
    return runTestClasses<TestMenuTransferHistory, TestMenuTransferTree, TestMenuTransferLayouts>(
        argc, argv);
}
