// Turns the platform's touches (or the primary mouse button) into gestures with a start, stays
// and an end, and announces each to at most one listener per phase. Polled once per frame by
// whoever is playing; paused while a pop-up is open.
#pragma once

#include <optional>

#include "engine/math.h"
#include "game/Swipe.h"
#include "task/Action.h"

class TouchInputRecognizer {
public:
    using Announcer = Action<const Swipe&>;

    TouchInputRecognizer() = delete;

    // Reads the first touch of the frame, unless paused or nothing touches the screen.
    static void Recognize();
    // The same recognition driven by the primary mouse button.
    static void RecognizeMouseInput();
    // Either way drops the gesture in progress, so a release after unpausing means nothing.
    static void SetPause(bool pause);
    static bool _IsPaused() { return _pause; }

    // Each slot holds one listener; assigning replaces it.
    static inline Announcer _AnnounceTouch_Start;
    static inline Announcer _AnnounceTouch_Stay;
    static inline Announcer _AnnounceTouch_End;

    static inline std::optional<Swipe> _currentSwipe;
    static inline bool _pause = false;

private:
    static void StartSwipe(Vector2 pointer);
    static void StaySwipe(Vector2 pointer);
    static void EndSwipe(Vector2 pointer);
    static void Announce(const Announcer& announcer);
};
