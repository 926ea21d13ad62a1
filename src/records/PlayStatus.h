// The snapshot of a game in progress, written at every turn boundary so that an interrupted
// game continues where it stood. It shares the live chains' records and the score holder.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "records/BallOwnerData.h"
#include "records/GameEnums.h"
#include "records/Wrapped.h"

class PlayStatus {
public:
    // The running game's score holder; null until the first save.
    std::shared_ptr<Wrapped_Float> _score;
    // 1, then 4, 8, 12, ...: sets the field's scale.
    int32_t _currentLevel = 1;
    std::shared_ptr<BallOwnerData> _playerData;
    // Every other chain, the boss included, in the play manager's order.
    std::vector<std::shared_ptr<BallOwnerData>> _enemyData_List;
    PlayerMoveState _moveState = PlayerMoveState::STAY_DOWN;
    // The next creation number to hand out.
    int32_t _createCount = 2;
    // True when taken as a player move began; stored only, never consulted on restore.
    bool _onMove = false;

    // A brand-new game: the player resting below the field, the first boss about to enter
    // from the right.
    PlayStatus();
};
