// A timed ratio phase: the ratio cell and inner timer behind most animations. A routine drives
// it like this:
//
//     RatioPhase phase(duration, TaskClock::Real);  // ratio 0, timer not yet advanced
//     ApplyStart();
//     while (phase.Advance()) {
//         co_yield nullptr;
//         Apply(phase.Ratio());                      // the ratio of the advance before
//     }
//     ApplyEnd();                                    // in the advance the timer runs out
//
// So the value shown trails the timer by one advance, and the exact end value lands in the
// advance in which the timer ends (the first one when the duration is 0 or less).
#pragma once

#include "task/Action.h"
#include "task/Task.h"

enum class TaskClock { Scaled, Real };

class RatioPhase {
public:
    RatioPhase(float duration, TaskClock clock);
    // The inner timer writes into this object, so it stays where it was made.
    RatioPhase(const RatioPhase&) = delete;
    RatioPhase& operator=(const RatioPhase&) = delete;

    // Advances the inner timer: true while it runs.
    bool Advance() { return _timer.MoveNext(); }
    // elapsed / duration as of the last Advance, unclamped; 0 before the timer has counted.
    float Ratio() const { return _ratio; }

    // The whole pattern as one task, for animations that need nothing between the steps:
    // applyStart on the first advance, applyRatio(ratio) on each later one, applyEnd at the end.
    static Task Thread_Animate(float duration, TaskClock clock, Action<> applyStart,
                               Action<float> applyRatio, Action<> applyEnd);

private:
    float _ratio = 0.0f;
    Task _timer;
};
