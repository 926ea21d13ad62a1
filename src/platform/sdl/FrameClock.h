// Converts the high-resolution counter into the loop's ticks exactly. Every reading is
// converted from the clock's origin in integers, so the per-frame deltas always add up to the
// true elapsed time: rounding never accumulates, however long the game runs.
#pragma once

#include <cstdint>

#include "engine/time.h"

class FrameClock {
public:
    // One frame at the desktop's 60 Hz.
    static constexpr int64_t kFrameTicks = TimeControl::kTicksPerSecond / 60;

    // The counter's rate and its reading at the origin.
    FrameClock(uint64_t countsPerSecond, uint64_t originCounts);

    // Ticks from the origin to the reading (rounded down).
    int64_t TicksAt(uint64_t counts) const;
    // Ticks since the previous call. The first call is one 60 Hz frame, whatever happened
    // before it (window and scene set-up), as the first frame on a phone.
    int64_t Advance(uint64_t counts);

private:
    uint64_t _origin;
    uint64_t _num;  // ticks per second and counts per second, reduced by their gcd
    uint64_t _den;
    bool _exact;  // the reduced fraction cannot overflow 64-bit products
    bool _started = false;
    int64_t _last = 0;
};
