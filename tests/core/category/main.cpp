/*
 * Runs the category tests in one process, after creating the QCoreApplication they share.
 */
#include "test_classes.h"
#include "tst_category_backend.h"
#include "tst_category_cubit.h"
#include "tst_menu_rules.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return runTestClasses<TestMenuRules, TestCategoryCubit, TestCategoryBackend>(argc, argv);
}
