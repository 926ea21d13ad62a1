// The record of one numbered ball: its number and the field position of its last fixed step.
#pragma once

#include <cstdint>

#include "engine/math.h"

class BallData {
public:
    // The number shown on the ball, 1 or more.
    int32_t _power = 1;

    BallData() = default;
    BallData(int32_t power, Vector3 position);

    // Field position with z = 0; only x and y are kept, depth is the ball's own business.
    Vector3 _position() const;
    void Set_position(Vector3 position);

private:
    float _position_X = 0.0f;
    float _position_Y = 0.0f;
};
