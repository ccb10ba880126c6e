/*
 * Runs both oven frame test classes in one process, under a QApplication that already has the
 * themes.
 */
#include "test_classes.h"
#include "tst_oven_frame_bar.h"
#include "tst_oven_frame_navigation.h"
#include "ui/shared/styles/app_themes.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    AppThemes::apply(app);
    return runTestClasses<TestOvenFrameNavigation, TestOvenFrameBar>(argc, argv);
}
