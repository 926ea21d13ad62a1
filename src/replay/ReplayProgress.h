// What the recorder and the checker need to know of the game, handed in by whoever links the
// game: the replay library knows frames, not balls. Every call is cheap and allocates nothing;
// the recorder makes them once a frame.
#pragma once

#include <cstdint>
#include <functional>

// The recorded game's score and level as they stand, and whether it has ended.
struct ReplayGameEnd {
    bool ended = false;
    float score = 0.0f;
    int32_t level = 1;
};

struct ReplayProgress {
    // Fixed steps run since the launch: a checkpoint is taken each time a 60th one has run.
    std::function<int64_t()> fixedSteps;
    // The game's state hash as it stands.
    std::function<uint64_t()> stateHash;
    // Snapshots of the game saved since the launch.
    std::function<int64_t()> snapshotsSaved;
    // Whether the recorded game has ended, with its score and level.
    std::function<ReplayGameEnd()> gameEnd;

    // What a replay keeps of a state: its hash folded with the ticks the frames have taken
    // since the launch, so that a frame's time changed by one tick shows even where the field
    // would not (yet) differ.
    static uint64_t Fold(uint64_t stateHash, int64_t elapsedTicks);
};
