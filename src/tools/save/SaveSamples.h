// Representative save data: a snapshot of a long game (level 16, about sixty chains) and the
// five files a played game leaves behind. Used by benchmarks, the fuzz corpus and tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "records/PlayStatus.h"

// The player the five files describe, beyond the snapshot's shape.
struct SamplePlayer {
    int32_t playCount = 17;
    // Neither request answered nor put off: each is asked as soon as the play count allows.
    bool requestsDue = false;
    // A game to continue ("p" holds a snapshot); without one, the title starts a new game.
    bool gameInProgress = true;
};

class SaveSamples {
public:
    // A snapshot at `level` with `chains` chains (the player and the boss among them), each of
    // one to six balls of falling power. The same arguments give the same snapshot.
    static std::shared_ptr<PlayStatus> Snapshot(int32_t level = 16, int chains = 60,
                                                uint64_t seed = 1);
    // Why the snapshot file of such a snapshot would be more than the game reads; empty when
    // it is within the limit.
    static std::string TooLarge(int32_t level, int chains);
    // Writes "d1", "d2", "PromoCondition", "ac" and "p" (a snapshot as above, when the player
    // has a game in progress) into `directory`; nothing when the snapshot is TooLarge.
    static bool WriteAll(const std::string& directory, int32_t level = 16, int chains = 60,
                         const SamplePlayer& player = {});
};
