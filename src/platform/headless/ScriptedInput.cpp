/*
 * Turns scripted taps, drags and key presses into per-frame input. Calls queue events by how many
 * frames ahead they fall, and ApplyNextFrame consumes one queued frame at a time, updating the
 * fingers on the glass and mirroring the first one to the mouse. A lifted or cancelled finger
 * stays listed for the one frame that reports it, then is dropped.
 */
#include "platform/headless/ScriptedInput.h"

#include <algorithm>

namespace {
bool Lifted(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}
}  // namespace

ScriptedInput::ScriptedFrame& ScriptedInput::Slot(size_t framesAhead) {
    // Grows the schedule with empty frames up to the one asked for.
    if (_schedule.size() <= framesAhead) {
        _schedule.resize(framesAhead + 1);
    }
    return _schedule[framesAhead];
}

bool ScriptedInput::HasEventFor(const ScriptedFrame& frame, int fingerId) {
    return std::any_of(frame.touches.begin(), frame.touches.end(),
                       [fingerId](const TouchEvent& e) { return e.fingerId == fingerId; });
}

// Scheduled events count too, so an id whose lift is still queued is not given to another finger.
bool ScriptedInput::FingerInUse(int fingerId) const {
    return std::any_of(_fingers.begin(), _fingers.end(),
                       [fingerId](const Touch& t) { return t.fingerId == fingerId; }) ||
           std::any_of(_schedule.begin(), _schedule.end(),
                       [fingerId](const ScriptedFrame& f) { return HasEventFor(f, fingerId); });
}

int ScriptedInput::FreeFinger() const {
    int id = 0;
    while (FingerInUse(id) || id == _scriptFinger) {
        ++id;
    }
    return id;
}

void ScriptedInput::Tap(Vector2 position) {
    const int finger = FreeFinger();
    Slot(0).touches.push_back({finger, TouchPhase::Began, position});
    Slot(1).touches.push_back({finger, TouchPhase::Ended, position});
}

void ScriptedInput::Finger(TouchPhase phase, Vector2 position) {
    if (_scriptFinger < 0) {
        _scriptFinger = FreeFinger();
    }
    // A finger has one phase per frame: a second phase given before any frame runs takes the
    // frame after, so "began, moved, ended" in a row is a three-frame drag.
    size_t ahead = 0;
    // For example, with nothing queued, Began takes frame 0, Moved finds that taken and uses frame
    // 1, and Ended uses frame 2.
    while (ahead < _schedule.size() && HasEventFor(_schedule[ahead], _scriptFinger)) {
        ++ahead;
    }
    Slot(ahead).touches.push_back({_scriptFinger, phase, position});
    if (Lifted(phase)) {
        _scriptFinger = -1;  // the next touch puts a finger down afresh
    }
}

void ScriptedInput::PressKey(KeyCode key) {
    Slot(0).keys.push_back(key);
}

void ScriptedInput::CancelAll() {
    for (const Touch& finger : _fingers) {
        // A finger already lifted has reported its end and must not report a cancel as well.
        if (!Lifted(finger.phase)) {
            _canceled.push_back(finger.fingerId);
        }
    }
    // What was still to come for those fingers will not happen: they left the glass.
    for (ScriptedFrame& frame : _schedule) {
        std::erase_if(frame.touches, [this](const TouchEvent& e) { return Canceled(e.fingerId); });
    }
    // Lets the script's next touch start with a new finger instead of continuing the cancelled
    // one.
    if (Canceled(_scriptFinger)) {
        _scriptFinger = -1;
    }
}

bool ScriptedInput::Canceled(int fingerId) const {
    return std::find(_canceled.begin(), _canceled.end(), fingerId) != _canceled.end();
}

void ScriptedInput::ApplyTouch(const TouchEvent& event) {
    auto it = std::find_if(_fingers.begin(), _fingers.end(),
                           [&](const Touch& t) { return t.fingerId == event.fingerId; });
    if (it == _fingers.end()) {
        // Also a move or lift of a finger that is not down: it reaches the game, as a device
        // may send one.
        it = _fingers.insert(_fingers.end(), Touch{event.fingerId, event.position, {}, {}});
    } else if (event.phase == TouchPhase::Began) {
        // Starting from the new position makes the delta below zero, so a fresh touch does not
        // count as a move from the old place.
        it->position = event.position;
    }
    // Must come before the position is overwritten: a finger going from x 10 to x 15 reports a
    // delta of 5.
    it->deltaPosition = event.position - it->position;
    it->position = event.position;
    it->phase = event.phase;
}

void ScriptedInput::MirrorToMouse(FrameInput& input) const {
    if (_fingers.empty()) {
        // With no finger left, the pointer rests where the first finger last was.
        input.mousePosition = _lastPointer;
        input.mouseButtons[0] = false;
        return;
    }
    input.mousePosition = _fingers.front().position;
    input.mouseButtons[0] = !Lifted(_fingers.front().phase);
}

void ScriptedInput::ApplyNextFrame(FrameInput& input) {
    // Fingers that ended in the previous frame go first, before this frame's events are applied.
    std::erase_if(_fingers, [](const Touch& t) { return Lifted(t.phase); });
    for (Touch& t : _fingers) {
        // A held finger without an event this frame stays Stationary with no delta; events applied
        // below overwrite this.
        t.phase = Canceled(t.fingerId) ? TouchPhase::Canceled : TouchPhase::Stationary;
        t.deltaPosition = Vector2();
    }
    // Cleared once the phases are set, so each cancel is reported in one frame and the id can be
    // used again.
    _canceled.clear();
    ScriptedFrame next;
    if (!_schedule.empty()) {
        next = std::move(_schedule.front());
        _schedule.pop_front();
    }
    for (const TouchEvent& event : next.touches) {
        ApplyTouch(event);
    }
    input.keys.insert(input.keys.end(), next.keys.begin(), next.keys.end());
    input.touchSupported = true;
    input.touches = _fingers;
    MirrorToMouse(input);
    if (!_fingers.empty()) {
        _lastPointer = _fingers.front().position;
    }
}
