// The player's turn: the travel a tap starts, its end, and what the player chain reports on
// the way (a grown head, a merge, its death).
#include <algorithm>
#include <utility>

#include "engine/log.h"
#include "game/BallOwner.h"
#include "game/PlayManager.h"

bool PlayManager::Move_PlayerBall(Action<> turnEnd) {
    _callback_TurnEnd = std::move(turnEnd);
    if (_moveState == PlayerMoveState::ON_MOVE) {
        return false;
    }
    if (_ballOwner_Player == nullptr) {
        Log::Warning("PlayManager: no player chain to move.");
        return false;
    }
    const MoveDirection dir =
        _moveState == PlayerMoveState::STAY_UP ? MoveDirection::DOWN : MoveDirection::UP;
    _moveState = PlayerMoveState::ON_MOVE;
    _ballOwner_Player->Move(dir, PlayerMoveEndAction());
    return true;
}

Action<MoveDirection> PlayManager::PlayerMoveEndAction() {
    return [this](MoveDirection direction) { Callback_PlayerMoveEnd(direction); };
}

void PlayManager::Callback_PlayerMoveEnd(MoveDirection direction) {
    if (direction == MoveDirection::UP) {
        _moveState = PlayerMoveState::STAY_UP;
    } else if (direction == MoveDirection::DOWN) {
        _moveState = PlayerMoveState::STAY_DOWN;
    }
    Invoke(_callback_TurnEnd);
}

void PlayManager::Callback_HeadPowerUp(BallOwner* owner) {
    if (owner != _ballOwner_Player) {
        return;
    }
    for (BallOwner* enemy : _ballOwner_Enemy_List) {
        enemy->RefreshColor();
    }
}

void PlayManager::Callback_MergeFinished(BallOwner* owner) {
    Invoke(_callback_ScoreChange, owner->_Score());
}

// Runs inside the contact pass of a fixed step; a dead enemy leaves the list only from here.
void PlayManager::Callback_Die(BallOwner* owner) {
    if (owner == nullptr) {
        return;
    }
    if (owner == _ballOwner_Player) {
        // The travel in progress must not end the turn (and save) after the game is over.
        _callback_TurnEnd = nullptr;
        Invoke(_callback_GameOver);
        return;
    }
    if (!IsEnemy(owner)) {
        return;
    }
    if (owner == _ballOwner_Boss) {
        Invoke(_callback_BossDie, owner);
        ReplaceBoss();
    }
    // Looked up again: the next boss was appended meanwhile.
    const auto found = std::find(_ballOwner_Enemy_List.begin(), _ballOwner_Enemy_List.end(), owner);
    if (found != _ballOwner_Enemy_List.end()) {
        _ballOwner_Enemy_List.erase(found);
        ReleaseChain(owner);
    }
}

bool PlayManager::IsEnemy(const BallOwner* owner) const {
    return std::find(_ballOwner_Enemy_List.begin(), _ballOwner_Enemy_List.end(), owner) !=
           _ballOwner_Enemy_List.end();
}
