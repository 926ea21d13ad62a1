// The in-game controller's base: the running game's score, the camera controller and the
// state machine that Main drives. Everything specific to this game lives in InGame_Imp, which
// implements the _Instance operations behind the plain ones.
#pragma once

#include "engine/scene.h"
#include "records/ScoreData.h"
#include "task/Action.h"

class CameraController;
class GameState;

class InGame : public Component {
public:
    // The current game's score; a new record at every reset.
    ScoreData _data_Score;
    // Wired in the scene.
    CameraController* _cameras = nullptr;
    // The current game state; none before the first reset.
    GameState* _state = nullptr;
    // (new score, change): Main's Callback_ScoreChange, called when the game's score rises.
    // Not the play manager's action of the same name, which carries the player chain's score
    // in to InGame_Imp.
    Action<float, float> _callback_ScoreChange;
    // Main's GameOver, called once the game-over effect has played out. Handed in with the
    // score-change action, so that the game layer needs no link to the application shell.
    Action<> _callback_GameOver;

    // Stores the two upward actions, initialises the camera controller, then the rest.
    void Initialize(Action<float, float> scoreChange, Action<> gameOver);
    // A fresh score of 0, the cameras at rest, then a new game prepared behind the title.
    void Reset();
    void StartGame();
    void StartTutorial();
    void GameOver();
    void RestartGame();
    // Makes the state current and enters it.
    void SetState(GameState* state);

    // Per frame: the current state's work, then the controller's own.
    void MoveNext();
    // Per fixed step: the current state's work, then the controller's own.
    void FixedMoveNext();

    float _Score_Current() const;
    // Stores the value and reports it with its change against the old value.
    void Set_Score_Current(float value);

protected:
    virtual void Initialize_Instance() = 0;
    virtual void Reset_Instance() = 0;
    virtual void StartTutorial_Instance() = 0;
    virtual void StartGame_Instance() = 0;
    virtual void GameOver_Instance() = 0;
    virtual void FixedMoveNext_Instance() = 0;
    virtual void MoveNext_Instance() = 0;
};
