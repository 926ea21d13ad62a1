// After the player chain died: the field stays frozen under the game-over picture.
#pragma once

#include "game/GameState.h"

class GameState_GameOver : public GameState {
public:
    using GameState::GameState;

    void Reset() override;
    void FixedMoveNext() override;
    void MoveNext() override;
};
