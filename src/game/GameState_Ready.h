// The field prepared for a new game, standing still behind the title page until play starts.
#pragma once

#include "game/GameState.h"

class GameState_Ready : public GameState {
public:
    using GameState::GameState;

    void Reset() override;
    void FixedMoveNext() override;
    void MoveNext() override;
};
