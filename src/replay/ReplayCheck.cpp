/*
 * Compares a running game with its recording, one frame at a time. FrameRan folds the ticks
 * elapsed so far into the game's state hash, holds the result against the next checkpoint, and
 * then looks for the game's end. Finish, called after the last frame, settles what is left: the
 * number of frames and the final score, level and hash. Both report through Differs, which keeps
 * the first difference and stops the player, so later calls change nothing.
 */
#include "replay/ReplayCheck.h"

#include <cstdio>

namespace {
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}
}  // namespace

ReplayCheck::ReplayCheck(const Replay& replay, ReplayPlayer& player, ReplayProgress progress)
    : _replay(replay), _player(player), _progress(std::move(progress)) {}

void ReplayCheck::Differs(int64_t frame, std::string reason) {
    if (_Mismatch()) {
        return;
    }
    _mismatchFrame = frame;
    _reason = std::move(reason);
    _player.Stop();
}

void ReplayCheck::FrameRan(const FrameInput& input) {
    if (_Mismatch()) {
        return;
    }
    // Frames count from 0: `frame` is this frame's index, `_frames` how many have run.
    const int64_t frame = _frames++;
    _elapsedTicks += input.ticks;
    // One cursor walks the checkpoints and moves on only after a match, so it relies on them
    // standing in frame order.
    if (_checkpoint < _replay.checkpoints.size() &&
        _replay.checkpoints[_checkpoint].frame == frame) {
        // A checkpoint keeps the low 32 bits of the folded hash, while the end keeps all 64.
        const auto played =
            static_cast<uint32_t>(ReplayProgress::Fold(_progress.stateHash(), _elapsedTicks));
        if (played != _replay.checkpoints[_checkpoint].stateHash) {
            Differs(frame, "the game's state differs from the recording's at frame " +
                               std::to_string(frame));
            return;
        }
        ++_checkpoint;
    }
    if (_endedAt < 0) {
        const ReplayGameEnd end = _progress.gameEnd();
        if (end.ended) {
            _endedAt = frame;
            _end = end;
            // Taken at the frame where the end first shows, since the state may change afterwards.
            _endHash = ReplayProgress::Fold(_progress.stateHash(), _elapsedTicks);
            if (!_replay.end) {
                Differs(frame, "the game ends at frame " + std::to_string(frame) +
                                   ", where the recording goes on unfinished");
            } else if (frame != _replay.end->frames - 1) {
                Differs(frame, "the game ends at frame " + std::to_string(frame) +
                                   ", the recording at frame " +
                                   std::to_string(_replay.end->frames - 1));
            }
        }
    }
}

bool ReplayCheck::Finish() {
    if (_Mismatch()) {
        return false;
    }
    const int64_t last = _frames - 1;
    if (_frames != _replay.FrameCount()) {
        Differs(last, "the game stopped after " + std::to_string(_frames) + " of the " +
                          std::to_string(_replay.FrameCount()) + " recorded frames");
        return false;
    }
    if (_endedAt < 0) {
        _end = _progress.gameEnd();  // how far the game got
    }
    if (!_replay.end) {
        return true;  // an unfinished game: its checkpoints are all there is to check
    }
    const ReplayEnd& recorded = *_replay.end;
    // The frame counts agree here, so `last` is the recording's final frame.
    if (_endedAt < 0) {
        Differs(last, "the recording ends the game at frame " + std::to_string(last) +
                          ", where the game goes on");
    } else if (_end.score != recorded.score) {
        Differs(last, "the final score is " + Number(_end.score) + ", the recording says " +
                          Number(recorded.score));
    } else if (_end.level != recorded.level) {
        Differs(last, "the final level is " + std::to_string(_end.level) + ", the recording says " +
                          std::to_string(recorded.level));
    } else if (_endHash != recorded.stateHash) {
        Differs(last, "the game's final state differs from the recording's");
    }
    return !_Mismatch();
}
