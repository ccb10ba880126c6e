/*
 * Runs the two oven settings test classes in one process under one QCoreApplication.
 */
#include "test_classes.h"
#include "tst_oven_settings_cubit.h"
#include "tst_oven_settings_values.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return runTestClasses<TestOvenSettingsValues, TestOvenSettingsCubit>(argc, argv);
}
