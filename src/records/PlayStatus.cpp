/*
 * Sets up a new game's two chains, with creation numbers 0 and 1, which is why the next number to
 * hand out starts at 2.
 */
#include "records/PlayStatus.h"

#include "records/FieldGeometry.h"

PlayStatus::PlayStatus()
    : _playerData(std::make_shared<BallOwnerData>(OwnerType::PLAYER, 1, TrackIndex::VERTICAL_CENTER,
                                                  MoveDirection::NONE,
                                                  FieldGeometry::_Position_Down_Default(), 0)) {
    // This gives x = 24 * 0.5 - 1 = 11, which matches the boss's start distance of -11 along LEFT
    // at level 1.
    const Vector3 bossStart = Vector3::right() * (FieldGeometry::_StageWidth_Default() * 0.5f -
                                                  FieldGeometry::_BallRadius_Default());
    _enemyData_List.push_back(std::make_shared<BallOwnerData>(
        OwnerType::BOSS, 1, TrackIndex::HORIZONTAL_CENTER, MoveDirection::LEFT, bossStart, 1));
}
