// The simulator's replay modes: --record keeps the launch's first game as a replay, --replay
// plays one headless, --verify plays one headless and prints its verdict as one JSON line.
// A replay covers one launch from its first frame (the title's frames included) to the end of
// its first game, so the checker launches the game as the recording did (the header's launch
// seed, game seed, screen and language; a fresh data folder; the default clock and fakes) and
// hands it the recorded frames.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "replay/Replay.h"
#include "tools/sim/SimOptions.h"

class ReplayCheck;

namespace SimReplayRun {
// Why the run cannot be recorded as a checkable replay; nothing when it can.
std::optional<std::string> RecordRefusal(const SimOptions& options);
// Why --replay or --verify cannot go with the other options given; nothing when they can.
std::optional<std::string> PlayRefusal(const SimOptions& options);
// The header of the run's replay.
ReplayHeader HeaderFor(const SimOptions& options);
// The options that launch the game as the replay's recording did, keeping `given`'s script,
// rendering and replay paths.
SimOptions OptionsToPlay(const SimOptions& given, const ReplayHeader& header);

// The verdict lines of --verify.
std::string Unreadable(const std::string& reason, const Replay* replay);
std::string Verdict(const Replay& replay, const ReplayCheck& check, int64_t fixedSteps);

// The exit codes of --verify.
inline constexpr int kOk = 0;
inline constexpr int kMismatch = 1;
inline constexpr int kUnreadable = 2;
// The check could not run at all (the options, the machine): no verdict line was printed.
inline constexpr int kCannotCheck = 3;
}  // namespace SimReplayRun
