// Representative save data: a snapshot of a long game (level 16, about sixty chains) and the
// five files a played game leaves behind. Used by benchmarks, the fuzz corpus and tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "records/PlayStatus.h"

class SaveSamples {
public:
    // A snapshot at `level` with `chains` chains (the player and the boss among them), each of
    // one to six balls of falling power. The same arguments give the same snapshot.
    static std::shared_ptr<PlayStatus> Snapshot(int32_t level = 16, int chains = 60,
                                                uint64_t seed = 1);
    // Writes "d1", "d2", "PromoCondition", "ac" and "p" (a snapshot as above) into `directory`.
    static bool WriteAll(const std::string& directory, int32_t level = 16, int chains = 60);
};
