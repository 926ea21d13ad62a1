// A chain of numbered balls that moves and fights as one: the player, the boss, an enemy chain
// or a pick-up chain. Index 0 of the ball list is the head; after every change the powers fall
// strictly from head to tail, because equal neighbours merge at once (the loser flies into the
// winner through the merge director).
//
// When balls of two chains touch, the larger number takes the other ball and every ball behind
// it; a tie is settled by the rules of Callback_Trigger. A chain whose head is taken is empty
// and raises its die callback once.
//
// Movement: one task in _thread_Move, advanced every fixed step. The player's one-way trip
// (Thread_Move) folds the chain onto the field edges in an L; the others bounce along their
// track (Thread_PingPongMove) and fold back through themselves at every wall. The head's
// distance along the track grows by a fixed step, every other ball follows at its spacing, and
// each ball walks toward its target point by at most a catch-up limit per step. Every length is
// read again at every step, so a growing stage or head reshapes a chain in flight.
//
// Where it lives: BallOwner.cpp the properties, set-up, attachment and release of balls;
// BallOwner_Contact.cpp taking and losing balls at a contact; BallOwner_Merge.cpp the order of
// the list and merges; BallOwner_Move.cpp the two movement tasks.
#pragma once

#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/scene.h"
#include "records/BallData.h"
#include "records/BallOwnerData.h"
#include "records/GameEnums.h"
#include "task/Action.h"
#include "task/Task.h"
#include "task/TaskSlot_ResultIgnored.h"

class Ball;

class BallOwner : public Component {
public:
    // The chain's object, at the field origin without rotation or scale; the balls hang under
    // it, so their local positions are field positions. Set by the template.
    Transform* _transform = nullptr;
    // The chain's record; the chain keeps it current and the snapshot shares it.
    std::shared_ptr<BallOwnerData> _data;
    // Head first; powers strictly decreasing after every change.
    std::vector<Ball*> _ball_List;

    // Each takes the chain; any may be unset (only the player chain gets all four).
    Action<BallOwner*> _callback_HeadPowerUp;
    Action<BallOwner*> _callback_MoveEnd;
    Action<BallOwner*> _callback_MergeFinished;
    Action<BallOwner*> _callback_Die;

    // The running movement task; it clears or replaces itself.
    TaskSlot_ResultIgnored _thread_Move;

    // Properties over the record.
    OwnerType _ownerType() const;
    void Set_ownerType(OwnerType ownerType);
    std::vector<std::shared_ptr<BallData>>& _ballData_List() const;
    void Set_ballData_List(std::vector<std::shared_ptr<BallData>> list);
    MoveDirection _moveDir() const;
    void Set_moveDir(MoveDirection dir);
    // The head's distance along its track, world units.
    float _moveDistance() const;
    void Set_moveDistance(float distance);
    TrackIndex _TrackIndex() const;
    void Set_TrackIndex(TrackIndex trackIndex);
    // Creation number in the game; lower is older.
    int _CreateIndex() const;
    void Set_CreateIndex(int createIndex);

    // The first ball, or none for an empty chain.
    Ball* _HeadBall() const;
    // The head's power, or 1 for an empty chain.
    int _HeadPower() const;
    // Head power plus 0.5^(head power - power) for every other ball; 0 when empty.
    float _Score() const;

    // Builds the chain from its record: one ball per ball record, then sort and merge. A null
    // record is logged and replaced by an empty player record.
    void Initialize(std::shared_ptr<BallOwnerData> data, Action<BallOwner*> headPowerUp,
                    Action<BallOwner*> moveEnd, Action<BallOwner*> mergeFinished,
                    Action<BallOwner*> die);
    // Adds one ball from the pool, placed at its recorded position.
    void CreateBall(std::shared_ptr<BallData> ballData);

    // Stable, highest power first: a chain's own ball stays ahead of an equal one it just took.
    void Sort_BallList();
    // The smallest index i >= 1 whose power equals that of i - 1, or -1.
    int TryToMerge();
    // Merges equal neighbours until none are left and hands the losers to the merge director.
    void Merge_BallList();

    // Handed to every ball: a power-up of the player's head is reported upward.
    void Callback_PowerUp(Ball* ball);
    // Handed to every ball: decides whether this chain takes otherBall (and those behind it).
    void Callback_Trigger(Ball* myBall, Ball* otherBall);
    // Takes otherBall and every ball behind it from its chain, then sorts and merges.
    void LinkOtherBall(Ball* otherBall);
    // Removes ball and every ball behind it, returned in chain order; empty when the ball is
    // not here. A chain left empty stops and raises its die callback.
    std::vector<Ball*> SteelLinkedBall(Ball* ball);

    // Returns every ball to the pool.
    void ClearChild();
    void Refresh_ShadowPosition();
    void RefreshColor();
    // Puts the head at the start of its track for the present stage and head size.
    void ResetDistance();
    // Refills the record's ball list from the live balls, head first, and returns it.
    std::vector<std::shared_ptr<BallData>>& GetBallData_List();

    // Fixed step: the movement task, then every ball's record.
    void FixedMoveNext();
    // Per frame: every ball's animations.
    void MoveNext();

    // The player's one-way trip UP or DOWN; endCallback receives the direction at arrival.
    void Move(MoveDirection dir, Action<MoveDirection> endCallback);
    // Endless bouncing along the chain's track, starting in dir.
    void PingPongMove(MoveDirection dir);

    Task Thread_Move(MoveDirection dir, Action<MoveDirection> endCallback);
    Task Thread_PingPongMove();

private:
    // The state of a one-way trip between its steps.
    struct MoveProgress {
        float speedRatio = 1.0f;
        bool headArrived = false;
        bool isEnd = false;
    };

    void AttachBall(Ball* ball);
    bool IsHead(const Ball* ball) const;
    bool WinsTie(const BallOwner& other) const;
    bool TakesOnTie(const Ball* myBall, const Ball* otherBall, const BallOwner& other) const;
    void PlayTakeSound(const BallOwner* loser) const;
    void LayOut_Move(MoveDirection dir, MoveProgress& progress);
    void FinishMove(MoveDirection dir, const Action<MoveDirection>& endCallback);
    void LayOut_PingPong(bool& isEnd);
    void Turn();
};
