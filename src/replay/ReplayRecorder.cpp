/*
 * Turns a frame that has run into calls on the writer. FrameRan opens the frame there first, then
 * passes on its inputs, and AfterFrame adds marks, a checkpoint and the end. RecordTouches and
 * Rebuilds share _fingers, which is kept in the state a player would have, so that the recorder
 * can tell what may be left out and what would come back different.
 */
#include "replay/ReplayRecorder.h"

#include "engine/log.h"

namespace {
constexpr int64_t kStepsPerCheckpoint = 60;
}  // namespace

ReplayRecorder::ReplayRecorder(ReplayWriter& writer, ReplayProgress progress)
    : _writer(writer), _progress(std::move(progress)) {
    _rebuilt.touches.reserve(16);
    // Both counts start from the present values, so that what came before the recorder is not
    // recorded.
    _snapshots = _progress.snapshotsSaved();
    _checkpointSecond = _progress.fixedSteps() / kStepsPerCheckpoint;
}

void ReplayRecorder::Fail(const std::string& reason) {
    _failure = reason;
    Log::Error("The replay stops recording: " + reason);
}

void ReplayRecorder::FrameRan(const FrameInput& input) {
    if (_writer._Finished() || !_failure.empty()) {
        return;
    }
    // Comes before the inputs, since the writer gives them to the frame begun last.
    if (!_writer.BeginFrame(input.ticks)) {
        // The refused frame was not counted, so the count is its index.
        Fail("frame " + std::to_string(_writer._FrameCount()) + " took " +
             std::to_string(input.ticks) + " ticks, or the replay is full");
        return;
    }
    _elapsedTicks += input.ticks;
    for (const HostEvent& e : input.events) {
        if (e.kind == HostEvent::Kind::Focus) {
            _writer.AddFocus(e.value);
        } else if (e.kind == HostEvent::Kind::Pause) {
            _writer.AddPause(e.value);
        }
    }
    if (input.suspended != _suspended) {
        _suspended = input.suspended;
        _writer.AddSuspended(_suspended);
    }
    RecordTouches(input);
    for (const KeyCode key : input.keys) {
        _writer.AddKey(static_cast<uint8_t>(key));
    }
    for (const int64_t reading : input.clockReadings) {
        _writer.AddWallClock(reading);
    }
    if (!Rebuilds(input)) {
        if (_firstInexact < 0) {
            // This frame is already counted, so its index is one less than the count.
            _firstInexact = _writer._FrameCount() - 1;
            Log::Warning("The replay cannot give back frame " + std::to_string(_firstInexact) +
                         "'s pointer or fingers exactly");
        }
        ++_inexactFrames;
    }
    AfterFrame();
}

void ReplayRecorder::RecordTouches(const FrameInput& input) {
    _fingers.BeginFrame();
    for (const Touch& t : input.touches) {
        if (t.phase == TouchPhase::Stationary) {
            const Touch* kept = _fingers.Find(t.fingerId);
            // BeginFrame has left the finger Stationary at its last position; if that is what the
            // frame shows, no event is needed.
            if (kept != nullptr && kept->phase == TouchPhase::Stationary &&
                kept->position == t.position) {
                continue;  // the replay keeps it so by itself
            }
        }
        if (t.fingerId < 0 || t.fingerId > ReplayEvent::kMaxFinger) {
            continue;  // the file cannot name it; the frame counts as inexact
        }
        _writer.AddTouch(static_cast<uint8_t>(t.phase), static_cast<uint8_t>(t.fingerId),
                         t.position.x, t.position.y);
        _fingers.Apply(t.phase, t.fingerId, t.position);
    }
}

// Whether the replay gives this frame's touches and pointer back as the game saw them.
bool ReplayRecorder::Rebuilds(const FrameInput& input) {
    // Fill sets the left button alone, so the others are copied to compare equal.
    _rebuilt.mouseButtons = input.mouseButtons;
    _fingers.Fill(_rebuilt);
    return input.touches == _rebuilt.touches && input.touchSupported &&
           input.mousePosition == _rebuilt.mousePosition &&
           input.mouseButtons == _rebuilt.mouseButtons;
}

void ReplayRecorder::AfterFrame() {
    const int64_t snapshots = _progress.snapshotsSaved();
    bool write = false;
    for (; _snapshots < snapshots; ++_snapshots) {
        // MarkSnapshot stands first so that it runs for each snapshot, even when write is already
        // true.
        write = _writer.MarkSnapshot() || write;
    }
    // Whole division: going from 59 steps to 60 moves this from 0 to 1. A frame that jumps from 59
    // to 180 still gives one checkpoint.
    const int64_t second = _progress.fixedSteps() / kStepsPerCheckpoint;
    if (second != _checkpointSecond) {
        _checkpointSecond = second;
        _writer.AddCheckpoint(ReplayProgress::Fold(_progress.stateHash(), _elapsedTicks));
    }
    const ReplayGameEnd end = _progress.gameEnd();
    // Comes last, because the writer refuses marks and checkpoints once it is finished.
    if (end.ended) {
        write = _writer.Finish(end.score, end.level,
                               ReplayProgress::Fold(_progress.stateHash(), _elapsedTicks)) ||
                write;
    }
    // A snapshot and the end on the same frame share one write.
    if (write) {
        Write();
    }
}

bool ReplayRecorder::Write(std::string* failure) {
    std::string reason;
    if (_writer.Write(&reason)) {
        return true;
    }
    Log::Error("The replay " + _writer.path() + " was not written: " + reason);
    if (failure != nullptr) {
        *failure = reason;
    }
    return false;
}
