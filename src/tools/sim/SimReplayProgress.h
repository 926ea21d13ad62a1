// The game's progress as a replay records and checks it: the loop's fixed steps, the state
// hash, the snapshots saved, and the end of the launch's first game. That game ends at its game
// over, or when it is left for the title (its score and level as they last stood in play).
#pragma once

#include "engine/host.h"
#include "replay/ReplayProgress.h"

class SimReplayProgress {
public:
    explicit SimReplayProgress(const HostLoop& loop) : _loop(loop) {}
    SimReplayProgress(const SimReplayProgress&) = delete;
    SimReplayProgress& operator=(const SimReplayProgress&) = delete;

    // Callbacks into this object, which must outlive them.
    ReplayProgress Progress();

private:
    ReplayGameEnd End();

    const HostLoop& _loop;
    bool _playing = false;
    ReplayGameEnd _last;
};
