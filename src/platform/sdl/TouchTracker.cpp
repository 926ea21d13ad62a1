/*
 * Keeps one slot per pointer, keyed by source and id, oldest press first. Press, Move and Release
 * only change flags and positions in the slots; BuildFrame then has Report turn each slot into at
 * most one touch and drops the finished ones. A slot therefore outlives its release until a frame
 * has reported the end, and a new press in that gap waits in the same slot.
 */
#include "platform/sdl/TouchTracker.h"

#include <algorithm>

TouchTracker::TouchTracker() {
    _slots.reserve(kMaxTouches);
}

TouchTracker::Slot* TouchTracker::Find(Source source, int64_t id) {
    for (Slot& slot : _slots) {
        if (slot.source == source && slot.id == id) {
            return &slot;
        }
    }
    return nullptr;
}

const TouchTracker::Slot* TouchTracker::Find(Source source, int64_t id) const {
    return const_cast<TouchTracker*>(this)->Find(source, id);
}

int TouchTracker::FreeFingerId() const {
    // Ends at the latest at the number of slots: with ids 0 and 2 taken it returns 1.
    for (int candidate = 0;; ++candidate) {
        const bool taken = std::any_of(_slots.begin(), _slots.end(),
                                       [&](const Slot& s) { return s.fingerId == candidate; });
        if (!taken) {
            return candidate;
        }
    }
}

void TouchTracker::Press(Source source, int64_t id, Vector2 position) {
    if (Slot* slot = Find(source, id)) {
        // Only a released slot can take a second press, and only one; a press repeated while down,
        // or a third before the next frame, is dropped.
        if (slot->released && !slot->pressAgain) {
            slot->pressAgain = true;
            slot->againReleased = false;
            slot->againPosition = position;
        }
        return;
    }
    // A pointer beyond the limit gets no slot, so its later moves and release find nothing and are
    // ignored.
    if (static_cast<int>(_slots.size()) >= kMaxTouches) {
        return;
    }
    Slot slot;
    slot.source = source;
    slot.id = id;
    slot.fingerId = FreeFingerId();
    slot.position = slot.reported = position;
    _slots.push_back(slot);
}

void TouchTracker::Move(Source source, int64_t id, Vector2 position) {
    Slot* slot = Find(source, id);
    if (slot == nullptr) {
        return;
    }
    // From here on events belong to the waiting press; the first one keeps the position where it
    // ended.
    if (slot->pressAgain) {
        slot->againPosition = position;
    } else if (!slot->released) {
        slot->position = position;
    }
}

void TouchTracker::Release(Source source, int64_t id, Vector2 position) {
    Slot* slot = Find(source, id);
    if (slot == nullptr) {
        return;
    }
    if (slot->pressAgain) {
        slot->againReleased = true;
        slot->againPosition = position;
    } else if (!slot->released) {
        slot->released = true;
        slot->position = position;
    }
}

void TouchTracker::CancelAll() {
    for (Slot& slot : _slots) {
        slot.canceled = true;
        slot.pressAgain = false;
    }
}

bool TouchTracker::IsDown(Source source, int64_t id) const {
    const Slot* slot = Find(source, id);
    return slot != nullptr && !slot->canceled &&
           (!slot->released || (slot->pressAgain && !slot->againReleased));
}

bool TouchTracker::Report(Slot& slot, std::vector<Touch>& touches) {
    if (slot.canceled && !slot.beganReported) {
        return false;  // never seen: nothing to cancel
    }
    Touch touch;
    touch.fingerId = slot.fingerId;
    touch.position = slot.position;
    touch.deltaPosition = slot.position - slot.reported;
    bool finished = false;
    // Began comes before the release is looked at: a click pressed and released between two frames
    // reports Began now, keeps its released flag, and reports Ended in the next call.
    if (!slot.beganReported) {
        touch.phase = TouchPhase::Began;
        touch.deltaPosition = Vector2();
        slot.beganReported = true;
    } else if (slot.canceled) {
        touch.phase = TouchPhase::Canceled;
        finished = true;
    } else if (slot.released) {
        touch.phase = TouchPhase::Ended;
        finished = true;
    } else {
        touch.phase = slot.position == slot.reported ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    slot.reported = slot.position;
    touches.push_back(touch);
    // The slot is reused instead of removed, so the second press keeps the finger id and its place
    // in the order.
    if (finished && slot.pressAgain) {
        // The pointer went down again meanwhile: that press begins next frame.
        slot.position = slot.reported = slot.againPosition;
        slot.released = slot.againReleased;
        slot.beganReported = false;
        slot.pressAgain = false;
        return true;
    }
    return !finished;
}

void TouchTracker::BuildFrame(std::vector<Touch>& touches) {
    touches.clear();
    size_t kept = 0;
    // Compacts in place: kept never passes i, so no slot is overwritten before it was reported,
    // and the order stays.
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (Report(_slots[i], touches)) {
            _slots[kept++] = _slots[i];
        }
    }
    _slots.erase(_slots.begin() + static_cast<std::ptrdiff_t>(kept), _slots.end());
}
