// The enumerations' value names as the tools print them ("?" for a value out of range, as a
// damaged save may hold).
#pragma once

#include <cstddef>

#include "records/GameEnums.h"

namespace GameEnumNames {
template <size_t N, typename Enum>
constexpr const char* Pick(const char* const (&names)[N], Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < N ? names[index] : "?";
}

constexpr const char* kOwnerTypes[] = {"PLAYER", "BOSS", "VERTICAL", "HORIZONTAL"};
constexpr const char* kMoveDirections[] = {"UP", "DOWN", "RIGHT", "LEFT", "NONE"};
constexpr const char* kTrackIndices[] = {"VERTICAL_LEFT",   "VERTICAL_CENTER",   "VERTICAL_RIGHT",
                                         "HORIZONTAL_DOWN", "HORIZONTAL_CENTER", "HORIZONTAL_UP"};
constexpr const char* kMoveStates[] = {"STAY_DOWN", "STAY_UP", "ON_MOVE"};

constexpr const char* Of(OwnerType value) {
    return Pick(kOwnerTypes, value);
}
constexpr const char* Of(MoveDirection value) {
    return Pick(kMoveDirections, value);
}
constexpr const char* Of(TrackIndex value) {
    return Pick(kTrackIndices, value);
}
constexpr const char* Of(PlayerMoveState value) {
    return Pick(kMoveStates, value);
}
}  // namespace GameEnumNames
