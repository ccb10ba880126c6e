#pragma once

#if defined(_MSC_VER) && !defined(__clang__)
#include <xmmintrin.h>
#endif

// A hint that the memory at address is read soon. A loop over items that lie all over the
// memory, given the address a few items ahead, then waits for several of them at once
// instead of for each in turn. It reads nothing itself, so any address will do.
inline void prefetchForReading(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#elif defined(_MSC_VER)
    _mm_prefetch(static_cast<const char*>(address), _MM_HINT_T0);
#endif
}
