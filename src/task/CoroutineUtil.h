// The two stock timed tasks. Both count seconds from their second advance on and hand the
// frame callback the unclamped fraction elapsed / duration; the last call, in the advance that
// ends the task, receives 1 or more. A duration of 0 or less ends on the first advance with
// only the end callback.
#pragma once

#include "task/Action.h"
#include "task/Task.h"

class CoroutineUtil {
public:
    // Counts scaled time, so it stands still while the game is paused.
    static Task TimeThread(float duration, Action<float> frameCallback, Action<> endCallback);
    // Counts real time, so it keeps running while the game is paused.
    static Task RealTimeThread(float duration, Action<float> frameCallback, Action<> endCallback);

private:
    using DeltaSource = float (*)();
    static Task Thread_Timed(float duration, DeltaSource delta, Action<float> frameCallback,
                             Action<> endCallback);
};
