// alloc.steady: heap allocations per frame once the stress scene runs steadily. Play must
// allocate nothing: pools, reused buffers and cached text make every frame like the last.
#include "AllocCounter.h"
#include "Benchmark.h"
#include "StressRig.h"

namespace {
// Measures by differences between counter snapshots around two runs of frames on the same rig. If
// the rig cannot open, its reason is already in the result and no metrics are given.
BenchResult Run(const BenchOptions& options) {
    BenchResult result;
    StressRig rig;
    if (!rig.Open(result.error)) {
        result.ok = false;
        return result;
    }
    const AllocCounts beforeWarmup = AllocCounter::Now();
    for (int i = 0; i < options.warmup; ++i) {
        rig.RunFrame();
    }
    const AllocCounts warmup = AllocCounter::Since(beforeWarmup);
    // A fresh snapshot leaves the warm-up out. The metrics and notes, which allocate themselves,
    // are built only after the closing count is taken.
    const AllocCounts start = AllocCounter::Now();
    for (int i = 0; i < options.frames; ++i) {
        rig.RunFrame();
    }
    const AllocCounts steady = AllocCounter::Since(start);
    // With no frames the divisor is 1, which avoids dividing by zero. Otherwise 30 allocations
    // over 600 frames give 0.05.
    const double frames = options.frames > 0 ? options.frames : 1;
    result.metrics = {
        {"allocations", static_cast<double>(steady.mainThread) / frames, "per frame"},
        {"allocations_all_threads", static_cast<double>(steady.all) / frames, "per frame"},
        {"bytes", static_cast<double>(steady.bytes) / frames, "per frame"},
        {"warmup_allocations", static_cast<double>(warmup.all), "total"},
    };
    // The target names the main-thread metric; the count over all threads is reported without one.
    result.targets = {{"allocations", 0.0}};
    result.notes = {{"renderer", rig.window().description()},
                    {"frames", std::to_string(options.warmup) + " warm-up, " +
                                   std::to_string(options.frames) + " counted"}};
    return result;
}

// Initialising this constant is what registers the benchmark, during static initialisation.
const bool registered = BenchRegistry::Add(
    {"alloc.steady", "operator new calls per frame of the running stress scene, after the warm-up",
     Run});
}  // namespace
