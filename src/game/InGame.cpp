/*
 * Fixes the order in which the shared score, cameras and state run against the _Instance hooks. In
 * both update calls the current state works before the hook, and a reset renews the score and the
 * cameras before Reset_Instance prepares the field. States are borrowed here, not owned, and
 * without one only the hook runs.
 */
#include "game/InGame.h"

#include <utility>

#include "engine/log.h"
#include "game/CameraController.h"
#include "game/GameState.h"

void InGame::Initialize(Action<float, float> scoreChange, Action<> gameOver) {
    _callback_ScoreChange = std::move(scoreChange);
    _callback_GameOver = std::move(gameOver);
    if (_cameras != nullptr) {
        _cameras->Initialize();
    } else {
        Log::Error("InGame: the camera controller is not set; the field cannot be shown.");
    }
    Initialize_Instance();
}

void InGame::Reset() {
    _data_Score = ScoreData();
    _data_Score.SetWrapped();
    if (_cameras != nullptr) {
        _cameras->Reset();
    }
    Reset_Instance();
}

void InGame::StartGame() {
    StartGame_Instance();
}

void InGame::StartTutorial() {
    StartTutorial_Instance();
}

void InGame::GameOver() {
    GameOver_Instance();
}

void InGame::RestartGame() {
    Reset();
    StartGame_Instance();
}

void InGame::SetState(GameState* state) {
    // Made current before its Reset runs, so code called from there already sees the new state.
    _state = state;
    if (_state != nullptr) {
        _state->Reset();
    }
}

void InGame::MoveNext() {
    if (_state != nullptr) {
        _state->MoveNext();
    }
    MoveNext_Instance();
}

void InGame::FixedMoveNext() {
    if (_state != nullptr) {
        _state->FixedMoveNext();
    }
    FixedMoveNext_Instance();
}

float InGame::_Score_Current() const {
    return _data_Score._currentScore->Get();
}

void InGame::Set_Score_Current(float value) {
    // Read before Update replaces it: 45 over an old 30 reports a change of 15.
    const float old = _Score_Current();
    _data_Score._currentScore->Update(value);
    Invoke(_callback_ScoreChange, _Score_Current(), value - old);
}
