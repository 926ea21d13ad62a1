// The rules of a game on the field: who exists, where chains start, how strong they are and
// when they start moving. The play manager owns every chain (the player, the boss, the enemy
// chains and the pick-up chains), rebuilds them from a snapshot, starts the player's travel,
// spawns new chains when the player or the boss reaches the end of its track, replaces an
// eaten boss, and reports score changes, the boss's death and the player's death upward.
//
// How chains move, touch and merge is the chains' own business; they report back through the
// Callback_ operations below. Spawned chains are created hidden and shown one per fixed step by
// an activation task, which is appended before the task list runs in the same step.
//
// The random draws (power first, then side track, for each new chain) come from the play
// manager's own stream, so a seeded game is reproducible.
//
// Where it lives: PlayManager.cpp set-up, reset, restoring a snapshot and the per-step work;
// PlayManager_Spawn.cpp new chains at the track ends and the next boss; PlayManager_Turn.cpp
// the player's travel and what the player chain reports on the way.
#pragma once

#include <memory>
#include <vector>

#include "engine/random.h"
#include "engine/scene.h"
#include "records/BallOwnerData.h"
#include "records/GameEnums.h"
#include "records/PlayStatus.h"
#include "task/Action.h"
#include "task/ExpiredTaskList.h"
#include "task/Task.h"
#include "task/TaskList.h"

class BallOwner;

class PlayManager : public Component {
public:
    PlayManager();
    ~PlayManager() override;

    // Parent of every chain. Wired in the scene.
    Transform* _transform = nullptr;
    // The player chain; none before the first Reset.
    BallOwner* _ballOwner_Player = nullptr;
    // The current boss; always also in the enemy list.
    BallOwner* _ballOwner_Boss = nullptr;
    // Every non-player chain, in creation order (restored chains first, in snapshot order).
    std::vector<BallOwner*> _ballOwner_Enemy_List;
    // Where the player rests, or ON_MOVE while it travels.
    PlayerMoveState _moveState = PlayerMoveState::STAY_DOWN;
    // Next creation number for a new chain.
    int _createCount = 2;

    // Set by every Move_PlayerBall; called when the player's travel ends.
    Action<> _callback_TurnEnd;
    // Receives the player chain's score: InGame_Imp's Callback_ScoreChange, which keeps the
    // game's best of it. Not InGame's action of the same name, which reports the game's score
    // and its change on to Main.
    Action<float> _callback_ScoreChange;
    // Receives the dead boss; the owner raises the level before the next boss is made.
    Action<BallOwner*> _callback_BossDie;
    // The player chain died.
    Action<> _callback_GameOver;
    // Shows the spawn warning at the field edge of a direction: the in-game controller's
    // CreateEffect, set when the scene is wired (unset: no warning).
    Action<MoveDirection> _callback_CreateEffect;

    // Enemy-activation tasks, advanced once per fixed step.
    TaskList _thread_Generate_List;
    ExpiredTaskList _thread_Generate_Expired_List;

    // Integer draws a..b-1, fractions [0, 1); reseeded by every game (SeedRandom).
    Random _random;

    // Seeds the draws from the seed of the game that starts.
    void SeedRandom(uint64_t gameSeed);

    // Stores the three upward actions, initialises the merge director and becomes the source
    // of the player power the balls color themselves against.
    void Initialize(Action<float> scoreChange, Action<BallOwner*> bossDie, Action<> gameOver);
    // Rebuilds the field from a snapshot (a new game or a stored one); a travel in progress is
    // resumed at once, without a turn-end action. Enemies stay hidden until GameStart.
    void Reset(const PlayStatus& status);
    // A visible chain from the pool, built from the record and appended to the enemy list.
    // None when the pool has no chain.
    BallOwner* CreateEnemy(std::shared_ptr<BallOwnerData> data);
    // Reports the player's score and shows every enemy chain.
    void GameStart();
    // Starts the player's one-way travel toward the other end. False (and nothing moves) while
    // it already travels; the action is stored either way.
    bool Move_PlayerBall(Action<> turnEnd);
    // No effect: balls keep the shadow offset of their last refresh.
    void Refresh_ShadowPosition();

    // Fixed step: the player, every enemy chain by index (chains added meanwhile included),
    // then one pass of the activation tasks.
    void FixedMoveNext();
    // Per frame: the player, then every enemy chain.
    void MoveNext();

    // The end action of the player's travel.
    void Callback_PlayerMoveEnd(MoveDirection direction);
    // Any chain reached the end of its track: the spawn rule.
    void Callback_MoveEnd(BallOwner* owner);
    // The player's head gained a number: enemies recolor against the new player power.
    void Callback_HeadPowerUp(BallOwner* owner);
    // The player chain took and merged balls: report its score.
    void Callback_MergeFinished(BallOwner* owner);
    // A chain lost its last ball.
    void Callback_Die(BallOwner* owner);

    // A power for a new chain: 1 or a multiple of 4 below the level, equally likely.
    // maxPower is not used.
    int GetRandomPower(int maxPower);
    // A pick-up chain entering where the arriving chain arrived, on a random side track;
    // none unless it travelled UP or DOWN.
    BallOwner* Generate_Vertial(BallOwner* owner, int power);
    // An enemy chain entering where the arriving chain arrived, on a random side track; none
    // unless it travelled LEFT or RIGHT.
    BallOwner* Generate_Horizontal(BallOwner* owner, int power);
    // A chain of one ball whose head starts just inside the field edge it enters from, with
    // the next creation number.
    BallOwner* GenerateNewEnemy(OwnerType ownerType, TrackIndex trackIndex, MoveDirection direction,
                                int power);
    // Shows one chain of the list and starts its bouncing per advance; ends when exhausted.
    // The direction is not used.
    Task Thread_ActivateEnemy(std::vector<BallOwner*> ownerList, MoveDirection direction);

private:
    void ClearField();
    void ReleaseChain(BallOwner* owner);
    void ResumeTravel();
    void RestoreEnemies(const PlayStatus& status);
    bool SpawnAllowed() const;
    std::vector<BallOwner*> Spawn(BallOwner* arriving);
    void ReplaceBoss();
    bool IsEnemy(const BallOwner* owner) const;
    Action<MoveDirection> PlayerMoveEndAction();
};
