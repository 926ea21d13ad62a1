// Ordering and merging. The sort is an insertion sort: stable, as the tie rules need, and it
// makes no temporary buffer, so taking a ball does not touch the heap for the sort.
#include "game/Ball.h"
#include "game/BallMergeDirector.h"
#include "game/BallOwner.h"

void BallOwner::Sort_BallList() {
    for (size_t i = 1; i < _ball_List.size(); ++i) {
        Ball* ball = _ball_List[i];
        size_t j = i;
        while (j > 0 && _ball_List[j - 1]->_Power() < ball->_Power()) {
            _ball_List[j] = _ball_List[j - 1];
            --j;
        }
        _ball_List[j] = ball;
    }
}

int BallOwner::TryToMerge() {
    for (size_t i = 1; i < _ball_List.size(); ++i) {
        if (_ball_List[i]->_Power() == _ball_List[i - 1]->_Power()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A merge may carry: [5, 4, 4] gives [5, 5] and then [6]. The raised powers count at once;
// the swell and flash of each target wait for its flight to land.
void BallOwner::Merge_BallList() {
    const int powerBefore = _ball_List.empty() ? 0 : _HeadPower();
    std::vector<Ball*> flights;
    for (int i = TryToMerge(); i > 0; i = TryToMerge()) {
        const auto index = static_cast<size_t>(i);
        Ball* target = _ball_List[index - 1];
        target->PowerUp();
        Ball* ball = _ball_List[index];
        ball->SetMergeTarget(target);
        _ball_List.erase(_ball_List.begin() + i);
        flights.push_back(ball);
    }
    if (!flights.empty()) {
        const bool headGrew = _ownerType() == OwnerType::PLAYER && _HeadPower() > powerBefore;
        BallMergeDirector::AddBallList(flights, headGrew);
    }
}

void BallOwner::Callback_PowerUp(Ball* ball) {
    if (_ownerType() == OwnerType::PLAYER && ball != nullptr && ball == _HeadBall()) {
        Invoke(_callback_HeadPowerUp, this);
    }
}
