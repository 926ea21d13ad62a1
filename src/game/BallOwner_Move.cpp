// The two movement tasks. Both turn the head's distance along the track into a target point
// for every ball (ball i stays D_i behind the head, D_i being the sum of the spacings ahead of
// it) and let each ball walk toward its target by at most a catch-up limit per fixed step. A
// task keeps an end flag that a step clears when some ball is short of its end distance or of
// its target; the step after one that left it set, the move is over.
//
// Stage size, line width, head radius and speed are read again at every step, so a level-up
// zoom or a head that grows reshapes a chain that is on its way.
#include <algorithm>

#include "game/Ball.h"
#include "game/BallOwner.h"
#include "game/InGame_Imp.h"

namespace {
// What one step of either task reads from the stage and the head.
struct Track {
    float stageHeight;
    float stageWidth;
    float lineWidth;
    float headRadius;
    float speed;  // field units per fixed step at speed ratio 1
};

Track ReadTrack(int headPower) {
    return {InGame_Imp::_StageHeight_Current(), InGame_Imp::_StageWidth_Current(),
            InGame_Imp::_LineWidth_Current(), InGame_Imp::GetBallRadius_ByPower(headPower),
            InGame_Imp::_BallSpeedPerFrame_Default() * InGame_Imp::GetScaleRatio(headPower)};
}

float Spacing(int powerAhead, int power) {
    return InGame_Imp::GetBallRadius_ByPower(powerAhead) +
           InGame_Imp::GetBallRadius_ByPower(power) + InGame_Imp::_BallGap();
}

// Calls visit(index, ball, distance behind the head) for every ball, head first.
template <class Visit>
void ForEachBall(const std::vector<Ball*>& balls, Visit visit) {
    float behind = 0.0f;
    for (size_t i = 0; i < balls.size(); ++i) {
        if (i > 0) {
            behind += Spacing(balls[i - 1]->_Power(), balls[i]->_Power());
        }
        visit(i, *balls[i], behind);
    }
}

// A ball farther from its target than the limit moves exactly the limit toward it and keeps
// the move going; a nearer one lands on it.
void Approach(Ball& ball, Vector3 target, float limit, bool& isEnd) {
    Transform& root = ball.transform();
    const Vector3 position = root.localPosition;
    const Vector3 toTarget = target - position;
    const float distance = toTarget.magnitude();
    if (distance >= limit) {
        isEnd = false;
        // A zero distance only meets a limit of 0 or less: stay rather than divide by it.
        root.localPosition = distance > 0.0f ? position + toTarget / distance * limit : position;
    } else {
        root.localPosition = target;
    }
}

float TrackLine(TrackIndex trackIndex) {
    switch (trackIndex) {
        case TrackIndex::HORIZONTAL_DOWN:
            return InGame_Imp::_HorizontalLine_Down_Y_Current();
        case TrackIndex::HORIZONTAL_UP:
            return InGame_Imp::_HorizontalLine_Up_Y_Current();
        case TrackIndex::VERTICAL_LEFT:
            return InGame_Imp::_VerticalLine_Left_X_Current();
        case TrackIndex::VERTICAL_RIGHT:
            return InGame_Imp::_VerticalLine_Right_X_Current();
        case TrackIndex::VERTICAL_CENTER:
        case TrackIndex::HORIZONTAL_CENTER:
            break;
    }
    return 0.0f;
}

// A bouncing leg: its direction u and its two ends, the head's centre r inside each wall.
struct Leg {
    Vector3 u;
    Vector3 start;
    Vector3 end;
};

Leg LegFor(MoveDirection dir, const Track& track, float line) {
    const float x = track.stageWidth / 2.0f - track.headRadius;
    const float y = track.stageHeight / 2.0f - track.headRadius;
    switch (dir) {
        case MoveDirection::LEFT:
            return {Vector3::left(), Vector3(x, line, 0.0f), Vector3(-x, line, 0.0f)};
        case MoveDirection::RIGHT:
            return {Vector3::right(), Vector3(-x, line, 0.0f), Vector3(x, line, 0.0f)};
        case MoveDirection::DOWN:
            return {Vector3::down(), Vector3(line, y, 0.0f), Vector3(line, -y, 0.0f)};
        case MoveDirection::UP:
        case MoveDirection::NONE:
            break;
    }
    return {Vector3::up(), Vector3(line, -y, 0.0f), Vector3(line, y, 0.0f)};
}
}  // namespace

void BallOwner::Move(MoveDirection dir, Action<MoveDirection> endCallback) {
    Set_moveDir(dir);
    _thread_Move.Set(Thread_Move(dir, std::move(endCallback)));
}

void BallOwner::PingPongMove(MoveDirection dir) {
    Set_moveDir(dir);
    _thread_Move.Set(Thread_PingPongMove());
}

Task BallOwner::Thread_Move(MoveDirection dir, Action<MoveDirection> endCallback) {
    MoveProgress progress;
    for (bool first = true;; first = false) {
        if (!first) {
            const Track track = ReadTrack(_HeadPower());
            Set_moveDistance(_moveDistance() + track.speed * progress.speedRatio);
            if (progress.headArrived) {
                progress.speedRatio += 0.2f;
            }
            if (progress.isEnd) {
                FinishMove(dir, endCallback);
                co_return;
            }
        }
        progress.isEnd = true;
        LayOut_Move(dir, progress);
        co_yield 0;
    }
}

// The L-shaped layout of the player's trip: balls not yet on the centre track wait leftward
// along the start edge, balls past its end line up leftward along the end edge.
void BallOwner::LayOut_Move(MoveDirection dir, MoveProgress& progress) {
    if (_ball_List.empty()) {
        return;
    }
    const Track track = ReadTrack(_HeadPower());
    const float startHead = -(track.stageHeight / 2.0f + track.headRadius);
    const float endHead = track.stageHeight / 2.0f + track.headRadius;
    // Only UP and DOWN make sense for this trip; any other direction runs as DOWN.
    const Vector3 u = dir == MoveDirection::UP ? Vector3::up() : Vector3::down();
    const float reach = track.stageHeight / 2.0f + track.lineWidth + track.headRadius;
    const Vector3 startPoint = -(u * reach);
    const Vector3 endPoint = u * reach;
    const float distance = _moveDistance();
    ForEachBall(_ball_List, [&](size_t i, Ball& ball, float behind) {
        const float endDistance = endHead + behind;
        float current = distance - behind;
        if (current < endDistance) {
            progress.isEnd = false;
        }
        current = std::min(current, endDistance);
        Vector3 target;
        if (current < startHead) {
            target = startPoint + Vector3::left() * (startHead - current);
        } else if (current >= endHead) {
            target = endPoint + Vector3::left() * (current - endHead);
            if (i == 0 && !progress.headArrived) {
                progress.headArrived = true;
                progress.speedRatio = 1.0f;
            }
        } else {
            target = u * current;
        }
        const float limit = track.speed * progress.speedRatio * InGame_Imp::_MergeSpeedRatio();
        Approach(ball, target, limit, progress.isEnd);
    });
}

// The move-end callback still sees the direction of the trip; the end callback comes after
// the chain is at rest.
void BallOwner::FinishMove(MoveDirection dir, const Action<MoveDirection>& endCallback) {
    Invoke(_callback_MoveEnd, this);
    _thread_Move.Clear();
    Set_moveDir(MoveDirection::NONE);
    Invoke(endCallback, dir);
}

Task BallOwner::Thread_PingPongMove() {
    bool isEnd = false;
    for (bool first = true;; first = false) {
        // A chain without a direction has no track to run along: it rests.
        if (_moveDir() == MoveDirection::NONE) {
            co_return;
        }
        if (!first) {
            Set_moveDistance(_moveDistance() + ReadTrack(_HeadPower()).speed);
            if (isEnd) {
                co_return;
            }
        }
        isEnd = true;
        LayOut_PingPong(isEnd);
        if (isEnd) {
            Turn();
        }
        co_yield 0;
    }
}

// Balls behind the start wall are mirrored back into the track, so after a turn the body
// folds through itself at the wall and nothing jumps.
void BallOwner::LayOut_PingPong(bool& isEnd) {
    if (_ball_List.empty()) {
        return;
    }
    const Track track = ReadTrack(_HeadPower());
    const float span = _ownerType() == OwnerType::HORIZONTAL || _ownerType() == OwnerType::BOSS
                           ? track.stageWidth
                           : track.stageHeight;
    const float startHead = track.headRadius - span / 2.0f;
    const float endHead = span / 2.0f - track.headRadius;
    const Leg leg = LegFor(_moveDir(), track, TrackLine(_TrackIndex()));
    const Vector3 middle = (leg.start + leg.end) / 2.0f;
    const float limit = track.speed * InGame_Imp::_MergeSpeedRatio();
    const float distance = _moveDistance();
    ForEachBall(_ball_List, [&](size_t, Ball& ball, float behind) {
        const float endDistance = endHead - behind;
        float current = distance - behind;
        if (current < endDistance) {
            isEnd = false;
        }
        current = std::min(current, endDistance);
        const Vector3 target = current < startHead ? leg.start + leg.u * (startHead - current)
                                                   : middle + leg.u * current;
        Approach(ball, target, limit, isEnd);
    });
}

// Every ball is at its end: report the arrival, then run back from the new start.
void BallOwner::Turn() {
    Invoke(_callback_MoveEnd, this);
    ResetDistance();
    const MoveDirection back = Opposite(_moveDir());
    if (back != MoveDirection::NONE) {
        PingPongMove(back);
    }
}
