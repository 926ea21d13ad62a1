/*
 * Counts waiting presses per key; a code outside the array is ignored by Press and reads as zero.
 */
#include "platform/sdl/KeyPressQueue.h"

void KeyPressQueue::Press(KeyCode key) {
    const auto k = static_cast<size_t>(key);
    if (k < _waiting.size() && _waiting[k] < kMaxWaiting) {
        ++_waiting[k];
    }
}

int KeyPressQueue::waiting(KeyCode key) const {
    const auto k = static_cast<size_t>(key);
    return k < _waiting.size() ? _waiting[k] : 0;
}
