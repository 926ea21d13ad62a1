/*
 * Feeds one gesture at a time from either the first touch or the primary mouse button, through the
 * same start, stay and end steps. The gesture lives in the static _currentSwipe: a start creates
 * it, a stay or an end needs it to exist, and an end or any pause call destroys it. Each step
 * updates the gesture first and then announces it, so a listener sees the new state and position.
 */
#include "game/TouchInputRecognizer.h"

#include "engine/input.h"
#include "engine/startstate.h"

namespace {
constexpr int kPrimaryButton = 0;

Vector3 ScreenPoint(Vector2 pointer) {
    return {pointer.x, pointer.y, 0.0f};
}
}  // namespace

void TouchInputRecognizer::Recognize() {
    if (_pause || Input::touchCount() < 1) {
        return;
    }
    // Only the first finger counts; a cancelled touch leaves the gesture where it was.
    const Touch touch = Input::GetTouch(0);
    switch (touch.phase) {
        case TouchPhase::Began:
            StartSwipe(touch.position);
            break;
        case TouchPhase::Moved:
            StaySwipe(touch.position);
            break;
        case TouchPhase::Ended:
            EndSwipe(touch.position);
            break;
        case TouchPhase::Stationary:
        case TouchPhase::Canceled:
            break;
    }
}

void TouchInputRecognizer::RecognizeMouseInput() {
    if (_pause) {
        return;
    }
    const Vector2 pointer = Input::mousePosition();
    // The press is tested before the hold, so a frame that reports both starts a gesture instead
    // of continuing an old one.
    if (Input::GetMouseButtonDown(kPrimaryButton)) {
        StartSwipe(pointer);
    } else if (Input::GetMouseButton(kPrimaryButton)) {
        StaySwipe(pointer);
    } else if (Input::GetMouseButtonUp(kPrimaryButton)) {
        EndSwipe(pointer);
    }
}

void TouchInputRecognizer::SetPause(bool pause) {
    _pause = pause;
    // The gesture goes without an END announcement, so a listener that saw a start cannot count on
    // an end.
    _currentSwipe.reset();
}

void TouchInputRecognizer::StartSwipe(Vector2 pointer) {
    // Replaces any unfinished gesture with a fresh one in state START; its current and end
    // positions stay at their defaults until a move or a release sets them.
    Swipe& swipe = _currentSwipe.emplace();
    swipe._StartPosition = ScreenPoint(pointer);
    Announce(_AnnounceTouch_Start);
}

void TouchInputRecognizer::StaySwipe(Vector2 pointer) {
    // Without a gesture, as when the finger went down before a pause was lifted, movement is
    // ignored until the next start.
    if (!_currentSwipe) {
        return;
    }
    _currentSwipe->_State = Swipe::State::STAY;
    _currentSwipe->_CurrentPosition = ScreenPoint(pointer);
    Announce(_AnnounceTouch_Stay);
}

void TouchInputRecognizer::EndSwipe(Vector2 pointer) {
    if (!_currentSwipe) {
        return;
    }
    _currentSwipe->_State = Swipe::State::END;
    // _CurrentPosition keeps the last move, so after a tap without movement it was never set.
    _currentSwipe->_EndPosition = ScreenPoint(pointer);
    Announce(_AnnounceTouch_End);
    _currentSwipe.reset();
}

// The listener gets a copy: a tap that opens a pop-up pauses the recogniser, which drops the
// gesture while the listener still reads it.
void TouchInputRecognizer::Announce(const Announcer& announcer) {
    if (announcer && _currentSwipe) {
        const Swipe announced = *_currentSwipe;
        announcer(announced);
    }
}

namespace {
// The registered reset also empties the listener slots, so listeners have to be assigned after it
// runs.
[[maybe_unused]] const bool g_startStateRegistered =
    StartState::Register(StartState::Stage::Values, [] {
        TouchInputRecognizer::_AnnounceTouch_Start = nullptr;
        TouchInputRecognizer::_AnnounceTouch_Stay = nullptr;
        TouchInputRecognizer::_AnnounceTouch_End = nullptr;
        TouchInputRecognizer::_currentSwipe.reset();
        TouchInputRecognizer::_pause = false;
    });
}  // namespace
