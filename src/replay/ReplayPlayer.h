// Hands a replay's frames to the host loop in place of the backend's, each exactly as the game
// saw it when it was recorded: its ticks, its focus and pause changes, whether the game's
// updates were suspended, the fingers (see ReplayFingers), the keys and the wall clock's
// readings. Handing out a frame allocates nothing once the loop's lists have their room.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/host.h"
#include "replay/Replay.h"
#include "replay/ReplayFingers.h"

class ReplayPlayer : public FrameInputSource {
public:
    // `replay` must outlive the player.
    explicit ReplayPlayer(const Replay& replay) : _replay(replay) {}

    bool NextFrame(FrameInput& input) override;

    // Ends the frames early: the next call hands out none.
    void Stop() { _stopped = true; }
    // Frames handed out so far.
    int64_t _Frame() const { return _frame; }
    bool _Done() const { return _stopped || _frame >= _replay.FrameCount(); }

private:
    void ApplyEvent(const ReplayEvent& e, FrameInput& input);

    const Replay& _replay;
    ReplayFingers _fingers;
    size_t _run = 0;
    int64_t _inRun = 0;
    size_t _event = 0;
    int64_t _frame = 0;
    bool _suspended = false;
    bool _stopped = false;
};
