// The record of one chain of balls. A live chain owns it and keeps it current; a snapshot of
// the game refers to the very same object.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math.h"
#include "records/BallData.h"
#include "records/GameEnums.h"

class BallOwnerData {
public:
    OwnerType _ownerType = OwnerType::PLAYER;
    // Head first, as the chain stood when the record was made or last saved.
    std::vector<std::shared_ptr<BallData>> _ballData_List;
    // NONE while the chain rests.
    MoveDirection _moveDir = MoveDirection::NONE;
    // Signed distance (world units) of the head from its track's centre along _moveDir;
    // negative until the head reaches the centre.
    float _moveDistance = 0.0f;
    // Creation number within the game: player 0, first boss 1; breaks ties between enemies.
    int32_t _createIndex = 0;
    TrackIndex _trackIndex = TrackIndex::VERTICAL_CENTER;

    // An empty record, for a decoder to fill from stored values.
    BallOwnerData() = default;
    // One ball of `power` at `initialPosition`, its head just outside (player) or just inside
    // (every other chain) the field edge it starts from, at the current level's size.
    BallOwnerData(OwnerType ownerType, int32_t power, TrackIndex trackIndex, MoveDirection dir,
                  Vector3 initialPosition, int32_t createIndex);

private:
    static float StartDistance(OwnerType ownerType, int32_t power);
};
