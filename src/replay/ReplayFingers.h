// The fingers on the glass as a replay rebuilds them: a finger stays down, in the order it
// went down, and reports Stationary on every frame that names it not; a Began, Moved, Ended or
// Canceled moves it there (a finger not down is put down by any phase, as a device may send
// one; a Stationary one named by the frame stands where it says, with no movement); a
// lifted finger is gone on the frame after. The first finger is mirrored to the mouse
// (position and left button) and the pointer stays where it last was, as a phone's engine
// does for code that reads the pointer. The recorder keeps one too, to know which touches the
// replay would not rebuild by itself.
#pragma once

#include <vector>

#include "engine/frameinput.h"
#include "engine/input.h"

class ReplayFingers {
public:
    ReplayFingers() { _fingers.reserve(16); }

    // A new frame: lifted fingers go, the others turn Stationary in place.
    void BeginFrame();
    // One touch of the frame.
    void Apply(TouchPhase phase, int fingerId, Vector2 position);
    // The frame's touches, touch support and pointer into `input`; the pointer is kept.
    void Fill(FrameInput& input);

    // The finger as the frame stands, or nullptr.
    const Touch* Find(int fingerId) const;
    const std::vector<Touch>& fingers() const { return _fingers; }

private:
    std::vector<Touch> _fingers;
    Vector2 _lastPointer;
};
