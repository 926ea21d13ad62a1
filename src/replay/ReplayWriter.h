// Records a game's replay as the game goes: the frames' ticks, the inputs of each frame, the
// marks and checkpoints, and the end. Write puts the whole file as it stands through the
// system's atomic write, so that at any instant the file on disk is a complete replay up to
// the last write: a game killed between writes loses only what came after. Recording a frame
// allocates nothing while its ticks repeat the frame before (and rarely otherwise: the lists
// grow by doubling from room for several minutes of play).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "replay/Replay.h"
#include "replay/ReplayCompressor.h"

class ReplayWriter {
public:
    ReplayWriter(std::string path, const ReplayHeader& header);

    // A frame begins that took `ticks` (0 to ReplayLimits::kMaxFrameTicks); the inputs and
    // the checkpoint recorded next belong to it. False, recording nothing, out of range or
    // past the frames a replay may hold.
    bool BeginFrame(int64_t ticks);
    // The current frame's inputs; false, recording nothing, before the first frame or with a
    // value out of range (a phase, a finger, a key code, a position that is not finite).
    bool AddTouch(uint8_t phase, uint8_t finger, float x, float y);
    bool AddKey(uint8_t code);
    bool AddFocus(bool focused);
    bool AddPause(bool paused);
    bool AddWallClock(int64_t clockTicks);
    // The game's updates stop (true) or run again (false) from the current frame on.
    bool AddSuspended(bool suspended);
    // A snapshot of the game was saved during the current frame.
    bool MarkSnapshot();
    // The launch continued the game from its last snapshot, with this seed, before the next
    // frame (at launch: before the first).
    bool MarkContinue(uint64_t seed);
    // The state hash at the end of the current frame (the game keeps one a second).
    bool AddCheckpoint(uint64_t stateHash);
    // The game ended during the current frame; nothing can be recorded after it.
    bool Finish(float score, int32_t level, uint64_t stateHash);

    // Writes the file; false, with the reason in `failure` when given, leaving the file on disk
    // as it was.
    bool Write(std::string* failure = nullptr);
    // The bytes Write would put in the file.
    const std::vector<uint8_t>& Encode();

    const Replay& replay() const { return _replay; }
    int64_t _FrameCount() const { return _frames; }
    bool _Finished() const { return _replay.end.has_value(); }
    const std::string& path() const { return _path; }

private:
    bool CanAddEvent() const;
    bool AddEvent(ReplayEvent event);
    // A focus, pause or suspend change: the new state as the event's code.
    bool AddState(ReplayEvent::Kind kind, bool on);

    std::string _path;
    Replay _replay;
    int64_t _frames = 0;
    ReplayCompressor _compressor;
    std::vector<uint8_t> _body;
    std::vector<uint8_t> _file;
};
