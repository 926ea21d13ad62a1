/*
 * Answers questions about frames by walking the run-length list of ticks.
 */
#include "replay/Replay.h"

int64_t Replay::FrameCount() const {
    int64_t frames = 0;
    for (const ReplayTickRun& run : ticks) {
        frames += run.frames;
    }
    return frames;
}

int64_t Replay::TicksOfFrame(int64_t frame) const {
    for (const ReplayTickRun& run : ticks) {
        if (frame < run.frames) {
            return frame >= 0 ? run.ticks : 0;
        }
        // Rebases the frame onto the next run: after a run of 3, frame 4 becomes 1.
        frame -= run.frames;
    }
    return 0;
}
