// The vocabulary of the play field. The values are stored in save files and some rules use
// them arithmetically (a move ending UP leaves the player in STAY_UP), so they never change.
#pragma once

#include <cstdint>

enum class OwnerType : int32_t { PLAYER = 0, BOSS = 1, VERTICAL = 2, HORIZONTAL = 3 };

enum class MoveDirection : int32_t { UP = 0, DOWN = 1, RIGHT = 2, LEFT = 3, NONE = 4 };

// The way back; NONE has none.
constexpr MoveDirection Opposite(MoveDirection dir) {
    switch (dir) {
        case MoveDirection::UP:
            return MoveDirection::DOWN;
        case MoveDirection::DOWN:
            return MoveDirection::UP;
        case MoveDirection::RIGHT:
            return MoveDirection::LEFT;
        case MoveDirection::LEFT:
            return MoveDirection::RIGHT;
        case MoveDirection::NONE:
            break;
    }
    return MoveDirection::NONE;
}

enum class TrackIndex : int32_t {
    VERTICAL_LEFT = 0,
    VERTICAL_CENTER = 1,
    VERTICAL_RIGHT = 2,
    HORIZONTAL_DOWN = 3,
    HORIZONTAL_CENTER = 4,
    HORIZONTAL_UP = 5
};

enum class PlayerMoveState : int32_t { STAY_DOWN = 0, STAY_UP = 1, ON_MOVE = 2 };
