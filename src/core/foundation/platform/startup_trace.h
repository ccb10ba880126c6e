#pragma once

#include <QLatin1StringView>

// With KMV_STARTUP_TRACE set, start-up writes a line to stderr as each of its steps ends:
// "startup: 12.34 ms: manuals", the time counted from the first mark. For finding where the
// time to the first frame goes; without the setting nothing is written. With the value
// "exit" the window is closed, the way a user closes it, once the first frame has been
// reported, so that a measurement also sees how the run ends.
namespace startup_trace {

bool enabled();
bool leavesAfterFirstFrame();
void mark(QLatin1StringView step);

} // namespace startup_trace
