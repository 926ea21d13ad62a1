/*
 * Moves a list of balls as one line: Move stores an endless task, and each FixedMoveNext ticks it.
 * The head, the boss color and the spacing all depend on the list's order, so sorting belongs
 * before coloring and moving.
 */
#include "capture/SS_BallOwner.h"

#include <algorithm>

#include "capture/SS_Ball.h"
#include "capture/SS_Main.h"

// Only the order changes here; a new head takes its color at the next Refresh_BallColors.
void SS_BallOwner::Sort_BallList() {
    std::stable_sort(_ball_List.begin(), _ball_List.end(),
                     [](const SS_Ball* a, const SS_Ball* b) { return a->_Power > b->_Power; });
}

void SS_BallOwner::Refresh_BallColors() {
    for (SS_Ball* ball : _ball_List) {
        ball->Refresh_Color();
    }
}

void SS_BallOwner::Move(Vector3 dir) {
    Refresh_BallColors();
    _thread_Move.Set(Thread_Move(dir));
}

void SS_BallOwner::FixedMoveNext() {
    _thread_Move.Tick();
}

SS_Ball* SS_BallOwner::_HeadBall() const {
    return _ball_List.empty() ? nullptr : _ball_List.front();
}

int SS_BallOwner::_HeadPower() const {
    const SS_Ball* head = _HeadBall();
    return head != nullptr ? head->_Power : 1;
}

Task SS_BallOwner::Thread_Move(Vector3 dir) {
    for (;;) {
        MoveStep(dir);
        co_yield 0;
    }
}

// Neighbours keep a gap of _BallGap between their surfaces, measured straight back along the
// move, so the whole chain trails its head in a line.
void SS_BallOwner::MoveStep(Vector3 dir) {
    SS_Ball* head = _HeadBall();
    if (head == nullptr) {
        return;
    }
    head->_transform->localPosition += dir * SS_Main::_BallSpeedPerFrame_Default();
    // Runs front to back because each ball is placed from the already updated one ahead. With
    // radii 0.5 and 0.3 and a gap of 0.1, the centers stand 0.9 apart.
    for (size_t i = 1; i < _ball_List.size(); ++i) {
        const SS_Ball& ahead = *_ball_List[i - 1];
        SS_Ball& ball = *_ball_List[i];
        const float spacing = SS_Main::GetBallRadius_ByPower(ahead._Power) +
                              SS_Main::GetBallRadius_ByPower(ball._Power) + SS_Main::_BallGap();
        ball._transform->localPosition = ahead._transform->localPosition + (-dir) * spacing;
    }
}
