/*
 * Carries a list of touches from frame to frame, changed just by what it is told. A frame goes
 * BeginFrame, Apply for its touches, then Fill. BeginFrame must come first, or lifted fingers
 * would linger and old movement would be reported again.
 */
#include "replay/ReplayFingers.h"

#include <algorithm>

namespace {
bool Lifted(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}
}  // namespace

void ReplayFingers::BeginFrame() {
    std::erase_if(_fingers, [](const Touch& t) { return Lifted(t.phase); });
    for (Touch& t : _fingers) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2();
    }
}

void ReplayFingers::Apply(TouchPhase phase, int fingerId, Vector2 position) {
    auto it = std::find_if(_fingers.begin(), _fingers.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId; });
    if (it == _fingers.end()) {
        it = _fingers.insert(_fingers.end(), Touch{fingerId, position, {}, {}});
    } else if (phase == TouchPhase::Began) {
        // A touch that begins under an id still listed starts here, so its movement is zero.
        it->position = position;
    }
    // A finger that did not move has not moved, wherever the backend says it stands.
    it->deltaPosition = phase == TouchPhase::Stationary ? Vector2() : position - it->position;
    // Set after the movement, which is measured from the old position.
    it->position = position;
    it->phase = phase;
}

void ReplayFingers::Fill(FrameInput& input) {
    input.touchSupported = true;
    input.touches.assign(_fingers.begin(), _fingers.end());
    if (_fingers.empty()) {
        input.mousePosition = _lastPointer;
        input.mouseButtons[0] = false;
        return;
    }
    input.mousePosition = _fingers.front().position;
    // On the frame of its lift the finger is still listed, but the button is already up.
    input.mouseButtons[0] = !Lifted(_fingers.front().phase);
    _lastPointer = _fingers.front().position;
}

const Touch* ReplayFingers::Find(int fingerId) const {
    for (const Touch& t : _fingers) {
        if (t.fingerId == fingerId) {
            return &t;
        }
    }
    return nullptr;
}
