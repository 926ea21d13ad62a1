/*
 * Hands out deadlines one period apart.
 */
#include "platform/sdl/FrameLimiter.h"

int64_t FrameLimiter::Deadline(int64_t nowTicks) {
    // With period 10 and _next 100, 110 keeps the grid and 111 restarts it.
    if (!_started || nowTicks - _next > _period) {
        _started = true;
        _next = nowTicks;
    }
    const int64_t deadline = _next;
    _next += _period;
    return deadline;
}
