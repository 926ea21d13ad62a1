/*
 * Builds a replay in memory and encodes it whole when asked. BeginFrame opens a frame, and the
 * inputs added after it get that frame's index through AddEvent. Values are checked against the
 * limits before they are stored, and a refused call changes nothing. Finish sets the end, which
 * closes the replay to further recording but not to Write or Encode.
 */
#include "replay/ReplayWriter.h"

#include <cmath>

#include "engine/input.h"
#include "platform/system.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayLimits.h"

namespace {
// Ten minutes of frames that vary, and of a player's inputs, before the lists first grow.
constexpr size_t kTickRunsRoom = 36'000;
constexpr size_t kEventsRoom = 4'096;
constexpr size_t kCheckpointsRoom = 1'024;
}  // namespace

ReplayWriter::ReplayWriter(std::string path, const ReplayHeader& header) : _path(std::move(path)) {
    _replay.header = header;
    _replay.ticks.reserve(kTickRunsRoom);
    _replay.events.reserve(kEventsRoom);
    _replay.checkpoints.reserve(kCheckpointsRoom);
}

bool ReplayWriter::BeginFrame(int64_t ticks) {
    if (_Finished() || ticks < 0 || ticks > ReplayLimits::kMaxFrameTicks ||
        _frames >= ReplayLimits::kMaxFrames) {
        return false;
    }
    // Equal neighbours share a run: ticks of 5, 5 and 7 are kept as 5 for two frames and 7 for
    // one.
    if (!_replay.ticks.empty() && _replay.ticks.back().ticks == ticks) {
        ++_replay.ticks.back().frames;
    } else {
        _replay.ticks.push_back({ticks, 1});
    }
    ++_frames;
    return true;
}

bool ReplayWriter::CanAddEvent() const {
    return _frames > 0 && !_Finished() && _replay.events.size() < ReplayLimits::kMaxEvents;
}

bool ReplayWriter::AddEvent(ReplayEvent event) {
    if (!CanAddEvent()) {
        return false;
    }
    // BeginFrame has already counted the frame: during the first one _frames is 1 and the event
    // gets 0.
    event.frame = _frames - 1;
    _replay.events.push_back(event);
    return true;
}

bool ReplayWriter::AddTouch(uint8_t phase, uint8_t finger, float x, float y) {
    if (phase >= ReplayEvent::kTouchPhases || finger > ReplayEvent::kMaxFinger ||
        !std::isfinite(x) || !std::isfinite(y)) {
        return false;
    }
    ReplayEvent e;
    e.kind = ReplayEvent::Kind::Touch;
    e.code = phase;
    e.finger = finger;
    e.x = x;
    e.y = y;
    return AddEvent(e);
}

bool ReplayWriter::AddKey(uint8_t code) {
    if (code >= static_cast<uint8_t>(KeyCode::Count)) {
        return false;
    }
    ReplayEvent e;
    e.kind = ReplayEvent::Kind::Key;
    e.code = code;
    return AddEvent(e);
}

bool ReplayWriter::AddState(ReplayEvent::Kind kind, bool on) {
    ReplayEvent e;
    e.kind = kind;
    e.code = on ? 1 : 0;
    return AddEvent(e);
}

bool ReplayWriter::AddFocus(bool focused) {
    return AddState(ReplayEvent::Kind::Focus, focused);
}

bool ReplayWriter::AddPause(bool paused) {
    return AddState(ReplayEvent::Kind::Pause, paused);
}

bool ReplayWriter::AddSuspended(bool suspended) {
    return AddState(ReplayEvent::Kind::Suspend, suspended);
}

bool ReplayWriter::AddWallClock(int64_t clockTicks) {
    if (clockTicks < 0 || clockTicks > ReplayLimits::kMaxClockTicks) {
        return false;
    }
    ReplayEvent e;
    e.kind = ReplayEvent::Kind::WallClock;
    e.clock = clockTicks;
    return AddEvent(e);
}

bool ReplayWriter::MarkSnapshot() {
    if (_frames == 0 || _Finished() || _replay.marks.size() >= ReplayLimits::kMaxMarks) {
        return false;
    }
    // A mark holds the number of frames begun, not an index: during the tenth frame it gets 10,
    // where an event gets 9.
    _replay.marks.push_back({_frames, ReplayMark::Kind::Snapshot, 0});
    return true;
}

bool ReplayWriter::MarkContinue(uint64_t seed) {
    // No frame is needed here, since a game can be continued before the first one; the mark then
    // holds 0.
    if (_Finished() || _replay.marks.size() >= ReplayLimits::kMaxMarks) {
        return false;
    }
    _replay.marks.push_back({_frames, ReplayMark::Kind::Continue, seed});
    return true;
}

bool ReplayWriter::AddCheckpoint(uint64_t stateHash) {
    if (_frames == 0 || _Finished() ||
        _replay.checkpoints.size() >= ReplayLimits::kMaxCheckpoints) {
        return false;
    }
    // Just the low 32 bits of the hash are kept, so a comparison must cut its own hash the same
    // way: 0x1122334455667788 is stored as 0x55667788.
    _replay.checkpoints.push_back({_frames - 1, static_cast<uint32_t>(stateHash)});
    return true;
}

bool ReplayWriter::Finish(float score, int32_t level, uint64_t stateHash) {
    if (_Finished() || !std::isfinite(score) || score < 0.0f || level < 1 ||
        level > ReplayLimits::kMaxLevel) {
        return false;
    }
    // From here _Finished is true. The end keeps the full 64-bit hash, unlike a checkpoint.
    _replay.end = ReplayEnd{score, level, _frames, stateHash};
    return true;
}

// Returns an empty list when encoding fails. The reference is to a buffer that the next Encode or
// Write fills again, so copy the bytes to keep them.
const std::vector<uint8_t>& ReplayWriter::Encode() {
    std::string failure;
    if (!ReplayCodec::Encode(_replay, _compressor, _body, _file, failure)) {
        _file.clear();
    }
    return _file;
}

bool ReplayWriter::Write(std::string* failure) {
    std::string reason;
    // Encoding comes before the disk is touched, so a failure here leaves the earlier file in
    // place.
    if (!ReplayCodec::Encode(_replay, _compressor, _body, _file, reason)) {
        if (failure != nullptr) {
            *failure = reason;
        }
        return false;
    }
    return System::WriteFileAtomic(_path, _file, true, failure);
}
