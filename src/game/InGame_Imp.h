// The in-game controller of this game. It owns the stage, the camera controller, the play
// manager and the three game states; keeps the level; saves the game at every turn boundary;
// zooms the field out when the boss is eaten; and plays the game-over effect before handing
// over to Main. Every size, position, speed and depth of the play field comes with it from
// FieldGeometry, whose level it sets.
//
// Where it lives: InGame_Imp.cpp set-up, new and continued games, the score and the game-over
// effect; InGame_Imp_Save.cpp the snapshot written at every turn boundary; InGame_Imp_Zoom.cpp
// the level-up and its zoom.
#pragma once

#include <functional>
#include <memory>

#include "engine/math.h"
#include "game/InGame.h"
#include "look/EasingCurve.h"
#include "records/FieldGeometry.h"
#include "records/GameEnums.h"
#include "records/PlayStatus.h"
#include "task/Action.h"
#include "task/Task.h"
#include "task/TaskSlot.h"

class BallOwner;
class CameraController_Imp;
class PlayManager;
class Stage;

class InGame_Imp : public InGame, public FieldGeometry {
public:
    InGame_Imp();
    ~InGame_Imp() override;

    // The single controller; set by Initialize_Instance.
    static inline InGame_Imp* _instance = nullptr;
    // The snapshot object of the current game.
    static inline std::shared_ptr<PlayStatus> _status;
    // Created once, each bound to this controller.
    std::unique_ptr<GameState> _state_Ready;
    std::unique_ptr<GameState> _state_OnPlay;
    std::unique_ptr<GameState> _state_GameOver;
    // _cameras seen as the concrete controller; none when the scene supplied another kind.
    CameraController_Imp* _camInstance = nullptr;
    // Wired in the scene.
    Stage* _stage = nullptr;
    PlayManager* _playManager = nullptr;
    // The level-up zoom; the slot clears itself when it ends.
    TaskSlot _thread_Direct;

    // Resumes a stored game, right after Reset: its score, level and chains, straight into
    // play at that level's field scale and camera width.
    void Continue(std::shared_ptr<PlayStatus> status);
    // Seeds every random stream of the field (the play manager's, the camera's) from the seed
    // of the game that starts.
    void SeedGame(uint64_t seed);
    // Writes the snapshot of the running game; onMove tells a travel's start from its end.
    static void Save(bool onMove);
    // Snapshots written since the launch.
    static int64_t _SnapshotsSaved();
    // The spawn warning at the field edge of the direction.
    static void CreateEffect(MoveDirection dir);

    // The player chain's score: the game keeps the highest one reported.
    // The play manager's score report: the player chain's score, kept when it beats the game's.
    void Callback_ScoreChange(float score);
    // The boss was eaten: the level rises and the field zooms out.
    void Callback_BossDie(BallOwner* boss);
    // The player chain died.
    void Callback_GameOver();
    // The gray fade of the game-over effect has ended.
    void Callback_GameOverDirectEnd();
    // The level-up zoom: the stage, then the camera past its target and back, 0.2 s each.
    Task Thread_ChangeScale(float startCameraWidth, float endCameraWidth, float startStageScale,
                            float endStageScale);

    // The head power of the player chain, which balls color themselves against; 1 until the
    // play manager installs its source.
    static int _PlayerPower();
    static inline std::function<int()> _playerPowerSource;

protected:
    void Initialize_Instance() override;
    void Reset_Instance() override;
    void StartTutorial_Instance() override;
    void StartGame_Instance() override;
    void GameOver_Instance() override;
    void FixedMoveNext_Instance() override;
    void MoveNext_Instance() override;

private:
    bool IsWired() const;
    void EnterPlay();
    // The stage scale and the camera width of the current level, at once.
    void ApplyLevelScale();
    void SetCameraWidth(float width);
    // One phase of the zoom: 0.2 s of scaled time from `from` to `to` along the curve.
    static Task Thread_Tween(float from, float to, EasingCurve curve, Action<float> apply);
};
