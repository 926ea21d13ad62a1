// Checks a replay while it plays: after each frame the player hands out, the state the game
// reached is compared with the replay's checkpoint for that frame, and the game's end with the
// replay's end. The first difference decides: the check stops the player there and names the
// frame. Play the replay with a ReplayPlayer as the loop's source and this as its recorder.
#pragma once

#include <cstdint>
#include <string>

#include "engine/host.h"
#include "replay/Replay.h"
#include "replay/ReplayPlayer.h"
#include "replay/ReplayProgress.h"

class ReplayCheck : public FrameInputRecorder {
public:
    // `replay` and `player` must outlive the check.
    ReplayCheck(const Replay& replay, ReplayPlayer& player, ReplayProgress progress);

    void FrameRan(const FrameInput& input) override;
    // Once the frames have run out: compares the end. True while nothing differs.
    bool Finish();

    bool _Mismatch() const { return _mismatchFrame >= 0; }
    // The first frame that differs (-1: none), and how.
    int64_t _MismatchFrame() const { return _mismatchFrame; }
    const std::string& _Reason() const { return _reason; }
    // The game as the check played it.
    int64_t _FramesPlayed() const { return _frames; }
    const ReplayGameEnd& _GameEnd() const { return _end; }

private:
    void Differs(int64_t frame, std::string reason);

    const Replay& _replay;
    ReplayPlayer& _player;
    ReplayProgress _progress;
    size_t _checkpoint = 0;
    int64_t _frames = 0;
    int64_t _elapsedTicks = 0;
    int64_t _endedAt = -1;
    ReplayGameEnd _end;
    uint64_t _endHash = 0;
    int64_t _mismatchFrame = -1;
    std::string _reason;
};
