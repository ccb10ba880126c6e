#include "test_classes.h"
#include "tst_history_display.h"
#include "tst_oven_preview.h"
#include "tst_revision_rows.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    // A zone with an offset and a daylight-saving gap, so that local time cannot hide in the
    // dates.
    qputenv("TZ", "Europe/Berlin");
    QCoreApplication app(argc, argv);
    return runTestClasses<TestRevisionRows, TestOvenPreview, TestHistoryDisplay>(argc, argv);
}
