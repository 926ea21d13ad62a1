// Shared pieces of the task tests: driving the clocks and routines that leave a trace.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/time.h"
#include "task/Task.h"

namespace tasktest {

inline int64_t Ticks(double seconds) {
    return std::llround(seconds * static_cast<double>(TimeControl::kTicksPerSecond));
}

// One host frame: real seconds, and the scaled seconds the host derived from them.
inline void Frame(double realSeconds, double scaledSeconds) {
    TimeControl::BeginFrame(Ticks(realSeconds), Ticks(scaledSeconds));
}

// Counts the destruction of the frame that holds it.
struct Lifetime {
    int* destroyed;
    ~Lifetime() { ++*destroyed; }
};

// Yields `yields` times, then finishes; every advance writes "<name><step>" into the log.
inline Task Thread_Steps(int yields, std::string name, std::vector<std::string>& log) {
    for (int step = 0; step < yields; ++step) {
        log.push_back(name + std::to_string(step));
        co_yield nullptr;
    }
    log.push_back(name + std::to_string(yields));
}

}  // namespace tasktest
