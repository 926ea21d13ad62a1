// The game being played: chains move, collide and spawn, and a tap on the field sends the
// player chain across it. Only this state polls the touch recogniser, so taps outside play
// are never read.
#pragma once

#include "game/GameState.h"

class Swipe;

class GameState_OnPlay : public GameState {
public:
    using GameState::GameState;

    // Shows the waiting enemies, reports the player's score and listens for taps.
    void Reset() override;
    // The play manager's fixed step.
    void FixedMoveNext() override;
    // Reads touches, then the play manager's and the merge director's per-frame work.
    void MoveNext() override;

    // With true the state hears the start of every gesture; with false nobody does.
    void ActivateInput(bool b);
    // A tap on the field: starts the player's travel while it rests, and saves the game.
    void DelegateResponse_InputStart(const Swipe& swipe);
    // The player's travel ended at the far edge: saves the game.
    void Callback_TurnEnd();
};
