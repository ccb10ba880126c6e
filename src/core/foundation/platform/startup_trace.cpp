/*
 * Settings are read from the environment at the first call and then kept, so a later change has no
 * effect.
 */
#include "core/foundation/platform/startup_trace.h"

#include <QElapsedTimer>
#include <QString>
#include <QtGlobal>

#include <cstdio>

bool startup_trace::enabled() {
    static const bool traced = qEnvironmentVariableIsSet("KMV_STARTUP_TRACE");
    return traced;
}

bool startup_trace::leavesAfterFirstFrame() {
    static const bool leaves = qEnvironmentVariable("KMV_STARTUP_TRACE") == QLatin1String("exit");
    return leaves;
}

void startup_trace::mark(QLatin1StringView step) {
    if (!enabled())
        return;
    // Static, so the first mark starts the clock and later ones measure from there: 12340000 ns
    // prints as 12.34 ms.
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    std::fprintf(stderr, "startup: %.2f ms: %.*s\n", double(clock.nsecsElapsed()) / 1e6,
                 int(step.size()), step.data());
    std::fflush(stderr);
}
