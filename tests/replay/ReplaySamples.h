// Replays to test with: a game of a few minutes as a player's would be (frames that jitter as a
// real clock's do, taps every couple of seconds, a focus change, wall-clock readings, a
// snapshot at every move and a checkpoint a second), built with the writer.
#pragma once

#include <cstdint>

#include "replay/ReplayWriter.h"

namespace ReplaySamples {
inline ReplayHeader Header() {
    ReplayHeader header;
    header.rulesVersion = 3;
    header.edition = ReplayEdition::Desktop;
    header.screenWidth = 1080;
    header.screenHeight = 1920;
    header.language = ReplayLanguage::Korean;
    header.launchSeed = 0x0123456789ABCDEFull;
    header.gameSeed = 0xFEDCBA9876543210ull;
    return header;
}

// A small deterministic generator, so that the sample is the same on every run.
struct Lcg {
    uint64_t state = 12345;
    uint32_t Next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state >> 33);
    }
};

// `seconds` of play at 60 frames a second. jitterTicks 0: every frame exactly 1/60 s (the
// simulator's); otherwise each frame is off by up to that many ticks either way, in steps of
// `quantum` ticks (1: a clock of full resolution).
inline void Play(ReplayWriter& writer, int seconds, int64_t jitterTicks, int64_t quantum = 1) {
    constexpr int64_t kFrame = 20'000'000;
    Lcg random;
    const int frames = seconds * 60;
    for (int frame = 0; frame < frames; ++frame) {
        int64_t ticks = kFrame;
        if (jitterTicks > 0) {
            const int64_t steps = jitterTicks / quantum;
            ticks += (static_cast<int64_t>(random.Next() % (2 * steps + 1)) - steps) * quantum;
        }
        writer.BeginFrame(ticks);
        if (frame % 130 == 7) {  // a tap, as a mouse would give it
            const float x = 300.0f + static_cast<float>(random.Next() % 500) * 0.75f;
            const float y = 400.0f + static_cast<float>(random.Next() % 900) * 0.75f;
            writer.AddTouch(0, 0, x, y);
            writer.MarkSnapshot();
        } else if (frame % 130 == 9) {
            writer.AddTouch(3, 0, 300.0f, 400.0f);
        }
        if (frame == 1000) {
            writer.AddFocus(false);
            writer.AddPause(true);
            writer.AddSuspended(true);
            writer.AddWallClock(638'712'864'000'000'000 + frame);
        }
        if (frame == 1010) {
            writer.AddPause(false);
            writer.AddFocus(true);
            writer.AddSuspended(false);
        }
        if (frame % 60 == 59) {
            writer.AddCheckpoint(0x9E3779B97F4A7C15ull * static_cast<uint64_t>(frame));
        }
    }
}
}  // namespace ReplaySamples
