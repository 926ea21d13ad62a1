// Counts heap allocations made through operator new anywhere in the program: plimbo-bench
// replaces the global allocation functions so a benchmark can read how many a stretch of
// frames made. C allocations (malloc inside SDL or the GL driver) are not counted.
#pragma once

#include <cstdint>

struct AllocCounts {
    int64_t all = 0;         // every thread
    int64_t mainThread = 0;  // the thread that called AllocCounter::MarkMainThread
    int64_t bytes = 0;
};

namespace AllocCounter {
void MarkMainThread();
AllocCounts Now();
inline AllocCounts Since(const AllocCounts& start) {
    const AllocCounts now = Now();
    return {now.all - start.all, now.mainThread - start.mainThread, now.bytes - start.bytes};
}
}  // namespace AllocCounter
