#include "engine/clock.h"

#include "engine/frameinput.h"
#include "engine/startstate.h"

namespace {
// The device's clock is installed once for the program, like the fonts; only the frame's
// state returns to its start.
WallClock::Reader g_reader = nullptr;

struct ClockState {
    FrameInput* frame = nullptr;
    bool replaying = false;
    size_t nextReading = 0;
};

ClockState g_clock;
[[maybe_unused]] const bool g_startStateRegistered = StartState::Keep(g_clock);

int64_t ReadDevice() {
    return g_reader != nullptr ? g_reader() : 0;
}
}  // namespace

int64_t WallClock::Now() {
    if (g_clock.frame == nullptr) {
        return ReadDevice();
    }
    std::vector<int64_t>& readings = g_clock.frame->clockReadings;
    if (!g_clock.replaying) {
        readings.push_back(ReadDevice());
        return readings.back();
    }
    // A game that reads more often than the recorded one has already gone its own way; the
    // last reading keeps its dates in order.
    if (g_clock.nextReading < readings.size()) {
        return readings[g_clock.nextReading++];
    }
    return readings.empty() ? 0 : readings.back();
}

void WallClock::Install(Reader reader) {
    g_reader = reader;
}

void WallClockControl::BeginFrame(FrameInput* frame, bool replaying) {
    g_clock.frame = frame;
    g_clock.replaying = replaying;
    g_clock.nextReading = 0;
}

void WallClockControl::EndFrame() {
    g_clock.frame = nullptr;
    g_clock.replaying = false;
    g_clock.nextReading = 0;
}
