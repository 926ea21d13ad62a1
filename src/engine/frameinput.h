// Everything from outside that one frame of the game sees. A game is its seed and this value
// for each of its frames: nothing else reaches the game, so recording a game is keeping these
// values and replaying it is handing them back.
//
// The backend fills the frame's events and input; the loop adds the frame's ticks (read once
// the events are delivered, so that a pause's save counts in the frame it happens in) and
// whether the game's updates are suspended; the wall clock adds each reading the game makes
// during the frame.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/input.h"
#include "engine/math.h"

struct HostEvent {
    enum class Kind { Focus, Pause, Quit };
    Kind kind;
    bool value = false;
    friend bool operator==(const HostEvent&, const HostEvent&) = default;
};

struct FrameInput {
    static constexpr int kMouseButtons = 3;

    // Unscaled ticks (TimeControl::kTicksPerSecond) the frame took.
    int64_t ticks = 0;
    // Focus, pause and quit, in the order they happened.
    std::vector<HostEvent> events;
    // Minimised, or the window lost a focus it had: the game's updates do not run.
    bool suspended = false;
    // The fingers on the glass this frame (ended ones for the frame they ended in).
    std::vector<Touch> touches;
    bool touchSupported = false;
    Vector2 mousePosition;
    std::array<bool, kMouseButtons> mouseButtons{};
    // The keys that went down this frame, in order.
    std::vector<KeyCode> keys;
    // The local wall clock's readings made by the game in this frame, in order.
    std::vector<int64_t> clockReadings;

    // Empties the value for the next frame, keeping its lists' storage.
    void Clear();
    friend bool operator==(const FrameInput&, const FrameInput&) = default;
};
