/*
 * Stores a position as x and y and rebuilds it from the unit vectors, so a z passed in is dropped.
 */
#include "records/BallData.h"

BallData::BallData(int32_t power, Vector3 position) : _power(power) {
    Set_position(position);
}

Vector3 BallData::_position() const {
    return Vector3::right() * _position_X + Vector3::up() * _position_Y;
}

void BallData::Set_position(Vector3 position) {
    _position_X = position.x;
    _position_Y = position.y;
}
