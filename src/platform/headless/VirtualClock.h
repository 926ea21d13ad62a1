// The headless backend's real-time clock: it advances by whole frames only, so every reading is
// an exact tick count (1/60 s is 20,000,000 ticks) and a run never drifts.
#pragma once

#include <cstdint>

#include "engine/time.h"

class VirtualClock {
public:
    static constexpr int64_t kFrameTicks = TimeControl::kTicksPerSecond / 60;

    int64_t ticks() const { return _ticks; }
    double seconds() const {
        return static_cast<double>(_ticks) / static_cast<double>(TimeControl::kTicksPerSecond);
    }
    void AdvanceFrame() { _ticks += kFrameTicks; }

private:
    int64_t _ticks = 0;
};
