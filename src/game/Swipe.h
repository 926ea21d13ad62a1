// One gesture of the pointer: where it began, where it last moved and where it ended, in
// screen pixels (origin bottom-left, y up) with z = 0. Turning them into world points is the
// listener's business.
#pragma once

#include "engine/math.h"

class Swipe {
public:
    enum class State { START = 0, STAY = 1, END = 2 };

    State _State = State::START;
    Vector3 _StartPosition;
    Vector3 _CurrentPosition;
    Vector3 _EndPosition;
};
