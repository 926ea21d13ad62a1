// One check of a replay by the headless game, in a child process of its own: a faulty replay
// cannot take the verifier down, and the game's statics stay out of this program. The checker
// prints one JSON line and exits 0 (ok), 1 (mismatch) or 2 (unreadable).
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

struct CheckerVerdict {
    enum class Kind { Ok, Mismatch, Unreadable, Failed, TimedOut };
    Kind kind = Kind::Failed;
    std::string reason;
    int64_t frame = -1;
    float score = 0;
    int level = 0;
    int64_t frames = 0;
    uint64_t seed = 0;
    int64_t rules = 0;
    double gameSeconds = 0;
    // Whether the replay holds the game's end; a game cut short proves no final score.
    bool finished = true;
};

namespace CheckerRun {
// Runs `checker --verify FILE` with the replay in FILE, killing it after `timeoutSeconds` or
// as soon as `cancel` is set.
CheckerVerdict Check(const std::string& checker, const std::string& replay, double timeoutSeconds,
                     const std::atomic<bool>* cancel = nullptr);
// Reads the checker's line against its exit code; a line that breaks the contract is Failed.
CheckerVerdict Parse(const std::string& output, int exitCode);
}  // namespace CheckerRun
