// The version of the game's rules as replays name it. A replay is checked by playing it
// again, so any change of the code that makes a game play differently from the same seed,
// frames and inputs (a constant, the order of a draw, a formula) raises it; a checker refuses
// a replay of other rules instead of calling it a mismatch.
#pragma once

#include <cstdint>

inline constexpr uint32_t kRulesVersion = 1;
