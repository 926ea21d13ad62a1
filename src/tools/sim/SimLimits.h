// The largest numbers a simulator run takes. A virtual day is 5,184,000 frames; these allow
// over a hundred of them, and anything larger is a mistake worth an error rather than a run
// that silently does nothing (a frame count past the int range) or never ends.
#pragma once

#include <cstddef>
#include <cstdint>

struct SimLimits {
    static constexpr double kMaxSeconds = 1.0e7;
    static constexpr int64_t kMaxCount = 600'000'000;  // frames: kMaxSeconds at 60 a second
    // A script line, and a script, longer than any written by hand or by a tool.
    static constexpr size_t kMaxLineLength = 4096;
    static constexpr size_t kMaxLines = 1'000'000;
};
