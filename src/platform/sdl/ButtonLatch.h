// Mouse-button states as the game polls them once per frame. A press and its release that
// arrive between the same two frames still show the button down for one frame, so the game's
// went-down and went-up polls see a quick click.
#pragma once

#include <array>
#include <cstddef>

class ButtonLatch {
public:
    static constexpr int kButtons = 3;  // 0 left, 1 right, 2 middle

    // Before the frame's events: releases held back by the previous frame take effect.
    void BeginFrame();
    void Press(int button);
    void Release(int button);
    bool Down(int button) const;

private:
    static bool Valid(int button) { return button >= 0 && button < kButtons; }

    std::array<bool, kButtons> _down{};
    std::array<bool, kButtons> _pressedThisFrame{};
    std::array<bool, kButtons> _releasePending{};
};
