// Flies merged balls into their targets. A chain that merges raises the surviving ball's power
// at once and hands the other ball here; over 0.3 s the ball moves to its target and takes on
// its color, then goes back to the pool and the target swells and flashes. The success sound
// marks a merge that grew the player's head.
//
// Targets keep moving with their chain, and a target may itself be flying into the next ball
// (a carry), so every step blends toward where the target is now, not where it was.
#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/scene.h"
#include "task/ExpiredTaskList.h"
#include "task/Task.h"
#include "task/TaskList.h"

class Ball;

class BallMergeDirector : public Component {
public:
    static constexpr float FlightTime = 0.3f;

    ~BallMergeDirector() override;

    // Finds the director in the scene.
    static void Initialize();
    // Returns every flying ball to the pool and drops every flight; no target powers up.
    static void Reset();
    // Takes over balls that already carry their merge target, keeping their place on the
    // field. isPlayer: the player chain's head grew in this merge.
    static void AddBallList(const std::vector<Ball*>& ballList, bool isPlayer);
    // Per frame: advances every flight.
    static void MoveNext();

    static Task Thread_Director(std::vector<Ball*> ballList, bool isPlayer);

    static inline BallMergeDirector* _instance = nullptr;
    // Every ball now in flight.
    static inline std::vector<Ball*> _mergeBall_List;
    static inline TaskList _thread_List;
    static inline ExpiredTaskList _thread_Expired_List;

private:
    static void Fly(Ball* ball, Vector3 startPosition, Color startColor, float t);
    static void Land(Ball* ball);
};
