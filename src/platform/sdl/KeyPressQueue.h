// Key presses between frames. The game polls a key as "went down this frame", so two presses
// of one key before a frame would read as one; the surplus waits for the following frames
// instead: each frame takes one press of every key that has one waiting.
#pragma once

#include <array>
#include <cstdint>

#include "engine/input.h"

class KeyPressQueue {
public:
    void Press(KeyCode key);
    // Calls deliver(key) for every key with a press waiting, once each, and keeps the rest.
    template <class Deliver>
    void TakeFrame(Deliver deliver) {
        for (size_t k = 0; k < _waiting.size(); ++k) {
            if (_waiting[k] > 0) {
                --_waiting[k];
                deliver(static_cast<KeyCode>(k));
            }
        }
    }
    int waiting(KeyCode key) const;
    void Clear() { _waiting.fill(0); }

    // More presses of one key than this are dropped: nobody presses a key that often.
    static constexpr uint16_t kMaxWaiting = 64;

private:
    std::array<uint16_t, static_cast<size_t>(KeyCode::Count)> _waiting{};
};
