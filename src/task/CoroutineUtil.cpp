/*
 * Both public factories run the same coroutine and differ only in the clock function they hand it,
 * which is read afresh on each counted advance.
 */
#include "task/CoroutineUtil.h"

#include <utility>

#include "engine/time.h"

Task CoroutineUtil::TimeThread(float duration, Action<float> frameCallback, Action<> endCallback) {
    return Thread_Timed(duration, &Time::deltaTime, std::move(frameCallback),
                        std::move(endCallback));
}

Task CoroutineUtil::RealTimeThread(float duration, Action<float> frameCallback,
                                   Action<> endCallback) {
    return Thread_Timed(duration, &Time::unscaledDeltaTime, std::move(frameCallback),
                        std::move(endCallback));
}

Task CoroutineUtil::Thread_Timed(float duration, DeltaSource delta, Action<float> frameCallback,
                                 Action<> endCallback) {
    float elapsedTime = 0.0f;
    if (0.0f < duration) {
        co_yield nullptr;
        for (;;) {
            elapsedTime += delta();
            Invoke(frameCallback, elapsedTime / duration);
            // With duration 1 and deltas of 0.4 the callback gets 0.4, 0.8 and 1.2, then the loop
            // ends. The negated test also stops on a NaN.
            if (!(elapsedTime < duration)) {
                break;
            }
            co_yield nullptr;
        }
    }
    Invoke(endCallback);
}
