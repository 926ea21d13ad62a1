// Turns press, move and release events of every pointer (the mouse, touchscreen fingers, the
// Space key's tap) into the touches of one frame, each with its phase, as a phone reports them.
//
// A press always shows as Began in the first frame built after it, and its release as Ended in
// a later frame, even when both arrived between the same two frames: a quick click or the
// Space key's tap is a touch that begins this frame and ends the next. Finger ids are the
// smallest free number, so the only touch down is touch 0.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/input.h"

class TouchTracker {
public:
    enum class Source { Mouse, Finger, Key };
    static constexpr int kMaxTouches = 10;

    TouchTracker();

    void Press(Source source, int64_t id, Vector2 position);
    void Move(Source source, int64_t id, Vector2 position);
    void Release(Source source, int64_t id, Vector2 position);
    // Every touch still down ends as Canceled (the window lost focus).
    void CancelAll();
    // Pressed and not yet released.
    bool IsDown(Source source, int64_t id) const;

    // This frame's touches, oldest first; advances every touch to its next phase.
    void BuildFrame(std::vector<Touch>& touches);

private:
    struct Slot {
        Source source = Source::Mouse;
        int64_t id = 0;
        int fingerId = 0;
        Vector2 position;
        Vector2 reported;  // where the previous frame saw it
        bool beganReported = false;
        bool released = false;
        bool canceled = false;
        // A second press of the same pointer before the first one's end was reported.
        bool pressAgain = false;
        bool againReleased = false;
        Vector2 againPosition;
    };

    Slot* Find(Source source, int64_t id);
    const Slot* Find(Source source, int64_t id) const;
    int FreeFingerId() const;
    // Reports the slot into touches; false when it is finished and must go.
    static bool Report(Slot& slot, std::vector<Touch>& touches);

    std::vector<Slot> _slots;
};
