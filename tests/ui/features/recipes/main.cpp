/*
 * Runs the four recipe test classes inside one themed Qt application and exits with the value
 * runTestClasses returns.
 */
#include "test_classes.h"
#include "tst_recipe_list.h"
#include "tst_recipe_steps.h"
#include "tst_recipe_title.h"
#include "tst_recipe_transfers.h"
#include "ui/shared/styles/app_themes.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    AppThemes::apply(app);
    return runTestClasses<TestRecipeList, TestRecipeSteps, TestRecipeTitle, TestRecipeTransfers>(
        argc, argv);
}
