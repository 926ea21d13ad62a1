// A phase of the game on the field. The in-game controller keeps one object per phase, makes
// one of them current and drives it: Reset when the phase is entered, then its fixed-step and
// per-frame work for as long as it stays current.
#pragma once

class InGame_Imp;

class GameState {
public:
    explicit GameState(InGame_Imp& game) : _game(&game) {}
    virtual ~GameState() = default;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // On entry into the phase.
    virtual void Reset() = 0;
    virtual void FixedMoveNext() = 0;
    virtual void MoveNext() = 0;

    // The controller that owns the state.
    InGame_Imp* _game;
};
