// Records the game from the frames the host loop ran: each frame's ticks, its focus and pause
// changes, a change of whether the game's updates ran, the touches the replay would not
// rebuild by itself (every Began, Moved, Ended and Canceled, and any Stationary finger that is
// not where ReplayFingers keeps it), the keys and the wall clock's readings. After each frame:
// a mark for each snapshot the game saved, a checkpoint when the fixed steps have passed a
// whole second of game time (60 of them), and the end once the game has ended, after which
// nothing more is recorded. The file is written at each snapshot and at the end, through the
// writer's atomic write, so that a killed game leaves a replay up to its last snapshot.
//
// A frame whose input the replay cannot give back as it was (a pointer away from the first
// finger, a finger that left without being lifted) is counted: such a replay is recorded
// all the same, but its check may differ.
#pragma once

#include <cstdint>
#include <string>

#include "engine/host.h"
#include "replay/ReplayFingers.h"
#include "replay/ReplayProgress.h"
#include "replay/ReplayWriter.h"

class ReplayRecorder : public FrameInputRecorder {
public:
    // `writer` must outlive the recorder; the header's seeds are the caller's to give.
    ReplayRecorder(ReplayWriter& writer, ReplayProgress progress);

    void FrameRan(const FrameInput& input) override;

    // Writes the file as it stands; false with the reason.
    bool Write(std::string* failure = nullptr);

    bool _Finished() const { return _writer._Finished(); }
    // Recording stopped on a frame the file cannot hold (see ReplayWriter); the reason.
    const std::string& _Failure() const { return _failure; }
    int64_t _InexactFrames() const { return _inexactFrames; }
    // The first frame counted in _InexactFrames (-1: none).
    int64_t _FirstInexactFrame() const { return _firstInexact; }

private:
    void RecordTouches(const FrameInput& input);
    bool Rebuilds(const FrameInput& input);
    void AfterFrame();
    void Fail(const std::string& reason);

    ReplayWriter& _writer;
    ReplayProgress _progress;
    ReplayFingers _fingers;
    FrameInput _rebuilt;
    int64_t _elapsedTicks = 0;
    int64_t _checkpointSecond = 0;
    int64_t _snapshots = 0;
    bool _suspended = false;
    int64_t _inexactFrames = 0;
    int64_t _firstInexact = -1;
    std::string _failure;
};
