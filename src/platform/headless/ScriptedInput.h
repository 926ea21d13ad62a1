// Input from a script, laid out over the coming frames. Slot 0 of the schedule is the next
// frame. A finger that is down and not mentioned in a frame reports Stationary, as on a touch
// screen; the first finger is mirrored to the mouse (position and left button), as a phone's
// engine does for code that reads the pointer.
#pragma once

#include <deque>
#include <vector>

#include "engine/frameinput.h"
#include "engine/input.h"

class ScriptedInput {
public:
    // A touch that begins on the next frame and ends, in place, on the frame after.
    void Tap(Vector2 position);
    // One phase of the script's own finger on the next frame (or the first frame after that
    // has none for it yet); a Began puts it down (again), an Ended or Canceled lifts it.
    void Finger(TouchPhase phase, Vector2 position);
    // The key goes down on the next frame.
    void PressKey(KeyCode key);
    // The app left the foreground: fingers that are down report Canceled on the next frame,
    // and what was queued for them is dropped.
    void CancelAll();

    // Host use: the next frame's touches, pointer and keys into the frame's input.
    void ApplyNextFrame(FrameInput& input);
    // Fingers down after the last applied frame.
    const std::vector<Touch>& fingers() const { return _fingers; }
    bool idle() const { return _schedule.empty(); }

private:
    struct TouchEvent {
        int fingerId;
        TouchPhase phase;
        Vector2 position;
    };
    struct ScriptedFrame {
        std::vector<TouchEvent> touches;
        std::vector<KeyCode> keys;
    };

    static bool HasEventFor(const ScriptedFrame& frame, int fingerId);
    ScriptedFrame& Slot(size_t framesAhead);
    bool FingerInUse(int fingerId) const;
    bool Canceled(int fingerId) const;
    int FreeFinger() const;
    void ApplyTouch(const TouchEvent& event);
    void MirrorToMouse(FrameInput& input) const;

    std::deque<ScriptedFrame> _schedule;
    std::vector<Touch> _fingers;
    std::vector<int> _canceled;  // fingers to report Canceled on the next frame
    int _scriptFinger = -1;
    Vector2 _lastPointer;  // the pointer stays where the first finger last was
};
