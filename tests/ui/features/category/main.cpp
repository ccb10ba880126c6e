/*
 * Runs both category test classes one after the other under one QApplication.
 */
#include "test_classes.h"
#include "tst_category_dialogs.h"
#include "tst_category_lists.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return runTestClasses<TestCategoryLists, TestCategoryDialogs>(argc, argv);
}
