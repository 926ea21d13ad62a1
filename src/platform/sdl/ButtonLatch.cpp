/*
 * Holds each button's state between frames: BeginFrame must run before the frame's Press and
 * Release calls, because it applies the releases that Release only marked.
 */
#include "platform/sdl/ButtonLatch.h"

void ButtonLatch::BeginFrame() {
    for (int b = 0; b < kButtons; ++b) {
        const auto i = static_cast<size_t>(b);
        if (_releasePending[i]) {
            _down[i] = false;
            _releasePending[i] = false;
        }
        _pressedThisFrame[i] = false;
    }
}

void ButtonLatch::Press(int button) {
    if (Valid(button)) {
        const auto i = static_cast<size_t>(button);
        _down[i] = true;
        _pressedThisFrame[i] = true;
        // Press, release and press within one frame ends held, so the earlier release must not
        // take effect next frame.
        _releasePending[i] = false;
    }
}

void ButtonLatch::Release(int button) {
    if (Valid(button)) {
        const auto i = static_cast<size_t>(button);
        if (_pressedThisFrame[i]) {
            _releasePending[i] = true;
        } else {
            _down[i] = false;
        }
    }
}

bool ButtonLatch::Down(int button) const {
    return Valid(button) && _down[static_cast<size_t>(button)];
}
