// render.stress: what a frame of the stress scene costs through the seam, against the
// minimal batched SDL_Renderer programs that draw the same picture: a bare loop of one
// SDL_RenderGeometry call per shape, and the same geometry in a single call.
#include <SDL.h>

#include <array>
#include <chrono>
#include <functional>

#include "BaselineScene.h"
#include "Benchmark.h"
#include "StressRig.h"

namespace {
using Clock = std::chrono::steady_clock;

// Milliseconds between the ends of consecutive frames, after the warm-up.
void MeasureFrames(const BenchOptions& options, const std::function<void()>& frame,
                   std::vector<double>& out) {
    // Warm-up frames run through the same callback but leave no sample in out, so the cost of
    // switching from another mode's block stays outside the frame times.
    for (int i = 0; i < options.warmup; ++i) {
        frame();
    }
    // Read only after the warm-up, so the first sample covers just the first measured frame.
    Clock::time_point last = Clock::now();
    for (int i = 0; i < options.frames; ++i) {
        frame();
        const Clock::time_point now = Clock::now();
        out.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        // The end of one frame is the start of the next, which leaves no gap between samples:
        // frames ending at 0, 16 and 33 ms give 16 and 17.
        last = now;
    }
}

// A denominator of zero, as from an empty or unmeasured series, gives 0 rather than infinity or
// NaN. Ratio(6, 4) is 1.5: a took half as long again as b.
double Ratio(double a, double b) {
    return b > 0.0 ? a / b : 0.0;
}

BenchResult Run(const BenchOptions& options) {
    BenchResult result;
    StressRig rig;
    // Open fills in result.error itself, so this branch only marks the failure.
    if (!rig.Open(result.error)) {
        result.ok = false;
        return result;
    }
    // Needs an opened rig, since it draws with the rig's renderer and scene. Declared after the
    // rig, it is also destroyed before it.
    BaselineScene baseline(rig.window().renderer(), rig.scene(), StressRig::kSeed);
    if (!baseline.ok()) {
        result.ok = false;
        result.error = "the baseline could not build its atlas";
        return result;
    }
    BenchWindow& window = rig.window();
    std::vector<double> workMs;
    // The order matters: 0 is the seam, 1 the loop, 2 the single call, and ms is read by the same
    // indices below. The callbacks capture locals by reference, so they must not outlive this
    // function.
    const std::array<std::function<void()>, 3> modes = {[&] {
                                                            rig.RunFrame();
                                                            workMs.push_back(rig.lastWorkMs());
                                                        },
                                                        [&] {
                                                            // Pumping events and presenting happen inside the
                                                            // timed callback, so the baseline's figure is for a
                                                            // whole frame and not for drawing alone.
                                                            window.PumpEvents();
                                                            baseline.DrawFrame();
                                                            window.Present();
                                                        },
                                                        [&] {
                                                            window.PumpEvents();
                                                            baseline.DrawFrameInOneCall();
                                                            window.Present();
                                                        }};
    std::array<std::vector<double>, 3> ms;
    for (int round = 0; round < options.rounds; ++round) {  // rotate, so drift hits all modes
        for (size_t i = 0; i < modes.size(); ++i) {
            // Round 0 runs modes 0, 1, 2; round 1 runs 1, 2, 0; round 2 runs 2, 0, 1. With a
            // multiple of three rounds, each mode takes each position equally often.
            const size_t mode = (i + static_cast<size_t>(round)) % modes.size();
            // Later rounds append to the same vector, so each mode ends with rounds × frames
            // samples.
            MeasureFrames(options, modes[mode], ms[mode]);
        }
    }
    const SampleStats ours = SampleStats::Of(ms[0]);
    const SampleStats loop = SampleStats::Of(ms[1]);
    const SampleStats single = SampleStats::Of(ms[2]);
    const RenderStats& frame = rig.renderer().lastFrame();
    result.metrics = {
        {"frame_median", ours.median, "ms"},
        {"frame_p99", ours.p99, "ms"},
        {"frame_work_median", SampleStats::Of(workMs).median, "ms"},
        {"baseline_loop_median", loop.median, "ms"},
        {"baseline_loop_p99", loop.p99, "ms"},
        {"baseline_single_median", single.median, "ms"},
        {"baseline_single_p99", single.p99, "ms"},
        {"ratio_to_loop", Ratio(ours.median, loop.median), "x"},
        {"ratio_to_single", Ratio(ours.median, single.median), "x"},
        {"geometry_calls", static_cast<double>(frame.geometryCalls), "per frame"},
        {"vertices", static_cast<double>(frame.vertices), "per frame"},
        {"baseline_loop_calls", static_cast<double>(baseline.shapes()), "per frame"},
    };
    result.notes = {{"renderer", window.description()},
                    {"cores", std::to_string(CoresAvailable()) + " available to this process"},
                    {"screen", "540x960, vsync off"},
                    {"frames", std::to_string(ms[0].size()) + " per mode"}};
    return result;
}

// Initialising this constant is what registers the benchmark; no other code here uses its value.
const bool registered = BenchRegistry::Add(
    {"render.stress",
     "300 labelled discs with shadows and 16-point trails, frame lines, Korean and English "
     "text at 540x960: frame time through the seam vs bare SDL_RenderGeometry programs",
     Run});
}  // namespace
