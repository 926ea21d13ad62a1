/*
 * Walks two lists side by side: runs of frames with equal ticks, and events that carry a frame
 * number. NextFrame takes the frame's ticks, applies its events, then fills in the fingers. It
 * returns false after the last run or once stopped.
 */
#include "replay/ReplayPlayer.h"

bool ReplayPlayer::NextFrame(FrameInput& input) {
    // With runs of 2 and 3 frames, the third call finds _inRun at 2 and moves to the second run.
    while (_run < _replay.ticks.size() && _inRun >= _replay.ticks[_run].frames) {
        ++_run;
        _inRun = 0;
    }
    if (_stopped || _run >= _replay.ticks.size()) {
        return false;
    }
    input.ticks = _replay.ticks[_run].ticks;
    ++_inRun;
    _fingers.BeginFrame();
    // Events must be in frame order: one with an earlier frame would hold up all that follow.
    while (_event < _replay.events.size() && _replay.events[_event].frame == _frame) {
        ApplyEvent(_replay.events[_event], input);
        ++_event;
    }
    input.suspended = _suspended;
    _fingers.Fill(input);
    ++_frame;
    return true;
}

void ReplayPlayer::ApplyEvent(const ReplayEvent& e, FrameInput& input) {
    switch (e.kind) {
        case ReplayEvent::Kind::Touch:
            _fingers.Apply(static_cast<TouchPhase>(e.code), e.finger, Vector2(e.x, e.y));
            break;
        case ReplayEvent::Kind::Key:
            input.keys.push_back(static_cast<KeyCode>(e.code));
            break;
        case ReplayEvent::Kind::Focus:
            input.events.push_back({HostEvent::Kind::Focus, e.code != 0});
            break;
        case ReplayEvent::Kind::Pause:
            input.events.push_back({HostEvent::Kind::Pause, e.code != 0});
            break;
        case ReplayEvent::Kind::WallClock:
            input.clockReadings.push_back(e.clock);
            break;
        case ReplayEvent::Kind::Suspend:
            _suspended = e.code != 0;
            break;
    }
}
