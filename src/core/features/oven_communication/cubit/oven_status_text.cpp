/*
 * Maps the number an oven reports to the text the user reads. Five known numbers have a fixed text
 * with its code in hexadecimal; every other number falls through to a general text that carries
 * the number itself.
 */
#include "core/features/oven_communication/cubit/oven_status_text.h"

QString ovenStatusText(int status) {
    switch (status) {
    case 22:
        return QStringLiteral("Connection Timeout - Code 0x16");
    // The blanks and line breaks at both ends belong to the text and are returned as they stand.
    case 129:
        return QStringLiteral("  Illegal format received - Code 0x81\n"
                              "Possible causes:\n"
                              "- Connection might be too slow\n"
                              "- There might be other uploads ongoing on this machine\n"
                              "- The data sent is incorrect\n"
                              "  ");
    case 132:
        return QStringLiteral("  Device is busy - Code 0x84\n"
                              "Data is being sent to the oven. Try again after the oven has "
                              "finished receiving data.\n"
                              "  ");
    case 133:
        return QStringLiteral("  Device in stand by - Code 0x85\n"
                              "Try opening and closing the door of the oven, and retry sending "
                              "data\n"
                              "  ");
    // The vendor keys the memory-locked text by 135 although its code reads 0x86.
    case 135:
        return QStringLiteral("  Device memory locked - Code 0x86\n  ");
    default:
        // The number appears in decimal here, so 7 ends in "code 7.". Zero would also land here,
        // so callers must sort out success first.
        return QStringLiteral("Please close and reopen the oven, and try sending data again.\n"
                              "Error occurred with code %1.")
            .arg(status);
    }
}
