// A chain of the capture scene: its balls, head first in descending power, and at most one
// endless move. Unlike the game's chains it never merges, bounces or stops.
#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/scene.h"
#include "records/GameEnums.h"
#include "task/Task.h"
#include "task/TaskSlot_ResultIgnored.h"

class SS_Ball;

class SS_BallOwner : public Component {
public:
    // Highest power first; equal powers keep their creation order.
    void Sort_BallList();
    // Recolors every ball, then replaces any earlier move with an endless one along `dir`.
    void Move(Vector3 dir);
    // One fixed step of the move, if there is one.
    void FixedMoveNext();
    // Every ball takes the materials of the chain's current type.
    void Refresh_BallColors();

    // The first ball, or nullptr when the chain is empty.
    SS_Ball* _HeadBall() const;
    // The head ball's power, or 1 without a head.
    int _HeadPower() const;

    // Authored with the template.
    Transform* _transform = nullptr;
    // The template's type until the scene sets the real one.
    OwnerType _ownerType = OwnerType::PLAYER;
    std::vector<SS_Ball*> _ball_List;
    TaskSlot_ResultIgnored _thread_Move;

private:
    Task Thread_Move(Vector3 dir);
    // The head advances one step; every other ball lines up behind the one ahead of it.
    void MoveStep(Vector3 dir);
};
