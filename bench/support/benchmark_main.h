#pragma once

// What every benchmark program's main does around its own set-up.
namespace benchmark_main {

// glibc moves its mmap and trim thresholds as a process frees large blocks, so a case would
// meet page faults, which cost more on these machines than much of the work measured, or
// not, depending on the cases that ran before it. Called first in main: large blocks come
// from the heap and the heap is never trimmed, so after its first iterations a case runs on
// memory the process already holds, whatever ran before it.
void holdAllocatorSteady();

// Google Benchmark's flags read from the command line, the cases run, the library shut down;
// the program's exit code.
int run(int argc, char** argv);

} // namespace benchmark_main
