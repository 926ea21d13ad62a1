// The 60 Hz frame limiter, for drivers that ignore vsync. Frames are booked on a fixed grid
// of one period each, so the average rate stays exact; a frame late by more than a whole
// period starts the grid afresh instead of racing to catch up.
#pragma once

#include <cstdint>

class FrameLimiter {
public:
    explicit FrameLimiter(int64_t periodTicks) : _period(periodTicks) {}

    // The instant until which the frame ending now should wait (at or before now: no wait).
    int64_t Deadline(int64_t nowTicks);

private:
    int64_t _period;
    int64_t _next = 0;
    bool _started = false;
};
