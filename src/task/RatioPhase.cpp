/*
 * Wraps a CoroutineUtil timer whose frame callback stores each ratio in the phase, where the
 * driving routine picks it up one advance later.
 */
#include "task/RatioPhase.h"

#include <utility>

#include "task/CoroutineUtil.h"

namespace {
Task MakeTimer(float duration, TaskClock clock, float* ratio) {
    Action<float> store = [ratio](float r) { *ratio = r; };
    return clock == TaskClock::Real ? CoroutineUtil::RealTimeThread(duration, std::move(store), {})
                                    : CoroutineUtil::TimeThread(duration, std::move(store), {});
}
}  // namespace

RatioPhase::RatioPhase(float duration, TaskClock clock)
    : _timer(MakeTimer(duration, clock, &_ratio)) {}

Task RatioPhase::Thread_Animate(float duration, TaskClock clock, Action<> applyStart,
                                Action<float> applyRatio, Action<> applyEnd) {
    RatioPhase phase(duration, clock);
    Invoke(applyStart);
    // With duration 1 and 0.4 per advance, applyRatio receives 0, 0.4 and 0.8; the 1.2 that ends
    // the timer is stored but not applied, as applyEnd runs instead.
    while (phase.Advance()) {
        co_yield nullptr;
        Invoke(applyRatio, phase.Ratio());
    }
    Invoke(applyEnd);
}
