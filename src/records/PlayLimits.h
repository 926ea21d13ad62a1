// How far a game can go. A saved game beyond these limits was not made by play and is refused
// as a bad file; within them the game's arithmetic on levels, powers and counts cannot overflow.
//
// Mass. Call 2^(p - 1) the mass of a ball of power p. A merge turns two balls of power p into
// one of p + 1 and a take moves balls from chain to chain: neither changes the total mass on the
// field. Mass enters only with a new chain, and every new chain starts as one ball: the first
// player ball and boss (power 1), a spawned chain (power at most the level less 4) or a new
// boss (power equal to the level it raised). Every new chain takes a creation number, and the
// level never falls within a game, so the mass of all balls is at most
// createCount × 2^(level - 1). Hence the sum over all balls of 2^(p - level) is at most
// createCount, and no single power exceeds level + log2(createCount) < level + 31.
//
// Level and creation numbers have no such ceiling in principle (a game can go on for ever), so
// the limits are set far beyond any game a person plays and far below the int range: each
// level-up creates a new boss (a creation number), so level 2^20 means 2^18 bosses taken, and
// even then 2^29 level-ups and 2^30 more creations fit before an int would overflow.
#pragma once

#include <cstdint>

struct PlayLimits {
    static constexpr int32_t kMaxLevel = 1 << 20;
    static constexpr int32_t kMaxCreateCount = 1 << 30;
    // The largest power any ball can have: the mass bound at the highest level.
    static constexpr int32_t kMaxPower = kMaxLevel + 31;
};
