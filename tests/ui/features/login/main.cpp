/*
 * Hands the two login test classes to one runner under a single, already themed QApplication.
 */
#include "test_classes.h"
#include "tst_login_form.h"
#include "tst_login_steps.h"
#include "ui/shared/styles/app_themes.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    AppThemes::apply(app);
    return runTestClasses<TestLoginForm, TestLoginSteps>(argc, argv);
}
