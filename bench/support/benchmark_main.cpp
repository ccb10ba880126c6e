/*
 * Wraps Google Benchmark's start, run and shutdown for a program's main, and can first fix glibc's
 * allocator settings, noting the outcome in the report's context.
 */
#include "support/benchmark_main.h"

#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace benchmark_main {

void holdAllocatorSteady() {
#if defined(__GLIBC__)
    const bool held = mallopt(M_MMAP_MAX, 0) == 1 && mallopt(M_TRIM_THRESHOLD, -1) == 1;
    benchmark::AddCustomContext("allocator", held ? "glibc, no mmap, no trim"
                                                  : "glibc, thresholds could not be set");
#else
    benchmark::AddCustomContext("allocator", "the platform's own");
#endif
}

int run(int argc, char** argv) {
    // Takes out the flags it knows, so what is left counts as unrecognized.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchmark_main
