/*
 * Builds a chain's live balls from its record and keeps the two in step. The accessors go straight
 * through _data, which is null until it is set, so Initialize has to come first. _ball_List holds
 * the balls in play, and GetBallData_List rebuilds the record's own list from it. Two step methods
 * drive the balls: FixedMoveNext for movement and records, MoveNext for animation.
 */
#include "game/BallOwner.h"

#include <cmath>
#include <utility>

#include "engine/log.h"
#include "game/Ball.h"
#include "game/InGame_Imp.h"
#include "look/ObjectPool.h"

OwnerType BallOwner::_ownerType() const {
    return _data->_ownerType;
}
void BallOwner::Set_ownerType(OwnerType ownerType) {
    _data->_ownerType = ownerType;
}
std::vector<std::shared_ptr<BallData>>& BallOwner::_ballData_List() const {
    return _data->_ballData_List;
}
void BallOwner::Set_ballData_List(std::vector<std::shared_ptr<BallData>> list) {
    _data->_ballData_List = std::move(list);
}
MoveDirection BallOwner::_moveDir() const {
    return _data->_moveDir;
}
void BallOwner::Set_moveDir(MoveDirection dir) {
    _data->_moveDir = dir;
}
float BallOwner::_moveDistance() const {
    return _data->_moveDistance;
}
void BallOwner::Set_moveDistance(float distance) {
    _data->_moveDistance = distance;
}
TrackIndex BallOwner::_TrackIndex() const {
    return _data->_trackIndex;
}
void BallOwner::Set_TrackIndex(TrackIndex trackIndex) {
    _data->_trackIndex = trackIndex;
}
int BallOwner::_CreateIndex() const {
    return _data->_createIndex;
}
void BallOwner::Set_CreateIndex(int createIndex) {
    _data->_createIndex = createIndex;
}

Ball* BallOwner::_HeadBall() const {
    return _ball_List.empty() ? nullptr : _ball_List.front();
}

int BallOwner::_HeadPower() const {
    return _ball_List.empty() ? 1 : _ball_List.front()->_Power();
}

// While the powers fall strictly, the tail adds less than 1 apart from float rounding, so the
// head's power dominates. Powers 5, 4, 2 give 5 + 0.5 + 0.125 = 5.625.
float BallOwner::_Score() const {
    if (_ball_List.empty()) {
        return 0.0f;
    }
    const int head = _HeadPower();
    float score = static_cast<float>(head);
    for (size_t i = 1; i < _ball_List.size(); ++i) {
        // 0.5 to the power of the gap, exactly: a power of two needs no pow.
        score += std::ldexp(1.0f, -(head - _ball_List[i]->_Power()));
    }
    return score;
}

void BallOwner::Initialize(std::shared_ptr<BallOwnerData> data, Action<BallOwner*> headPowerUp,
                           Action<BallOwner*> moveEnd, Action<BallOwner*> mergeFinished,
                           Action<BallOwner*> die) {
    _callback_HeadPowerUp = std::move(headPowerUp);
    _callback_MoveEnd = std::move(moveEnd);
    _callback_MergeFinished = std::move(mergeFinished);
    _callback_Die = std::move(die);
    _thread_Move.Clear();
    if (data == nullptr) {
        Log::Error("BallOwner: chain record is null; the chain starts empty.");
        data = std::make_shared<BallOwnerData>();
    }
    _data = std::move(data);
    // This only forgets the pointers; balls from an earlier use go back to the pool through
    // ClearChild, which has to run before.
    _ball_List.clear();
    for (const std::shared_ptr<BallData>& ballData : _ballData_List()) {
        CreateBall(ballData);
    }
    Sort_BallList();
    Merge_BallList();
}

void BallOwner::CreateBall(std::shared_ptr<BallData> ballData) {
    Ball* ball = ObjectPool::GetObject<Ball>(_transform);
    if (ball == nullptr) {
        Log::Error("BallOwner: the pool has no ball; a ball record is skipped.");
        return;
    }
    // Ball::Initialize clears the owner and the callbacks, so attaching must follow it. SetOwner
    // also needs the new record in place, because it refreshes size and depth from the power.
    ball->Initialize(std::move(ballData));
    AttachBall(ball);
    ball->gameObject().SetActive(true);
    _ball_List.push_back(ball);
}

// The two handlers capture only the chain, so handing them out never allocates.
void BallOwner::AttachBall(Ball* ball) {
    ball->SetOwner(
        this, [this](Ball* powered) { Callback_PowerUp(powered); },
        [this](Ball* mine, Ball* other) { Callback_Trigger(mine, other); });
}

// The ball records stay in _data, and the die callback is not raised.
void BallOwner::ClearChild() {
    for (Ball* ball : _ball_List) {
        ball->DeActivateTrail();
    }
    ObjectPool::PutObjectList<Ball>(_ball_List);
    _ball_List.clear();
}

void BallOwner::Refresh_ShadowPosition() {
    for (Ball* ball : _ball_List) {
        ball->Refresh_ShadowPosition();
    }
}

void BallOwner::RefreshColor() {
    for (Ball* ball : _ball_List) {
        ball->Refresh_Color();
    }
}

// Needs the owner type and the ball list in place, since the radius comes from the head's power.
// For a stage height of 10 and a radius of 0.5, the player starts at -5.5, a radius beyond half
// the stage, and a VERTICAL chain at -4.5, a radius inside it.
void BallOwner::ResetDistance() {
    const float r = InGame_Imp::GetBallRadius_ByPower(_HeadPower());
    switch (_ownerType()) {
        case OwnerType::PLAYER:
            Set_moveDistance(-(InGame_Imp::_StageHeight_Current() / 2.0f + r));
            break;
        case OwnerType::HORIZONTAL:
        case OwnerType::BOSS:
            Set_moveDistance(r - InGame_Imp::_StageWidth_Current() / 2.0f);
            break;
        case OwnerType::VERTICAL:
            Set_moveDistance(r - InGame_Imp::_StageHeight_Current() / 2.0f);
            break;
    }
}

// The returned reference is the record's own list, so the next call rewrites what a caller still
// holds. The entries are the balls' shared records, not copies.
std::vector<std::shared_ptr<BallData>>& BallOwner::GetBallData_List() {
    std::vector<std::shared_ptr<BallData>>& list = _ballData_List();
    list.clear();
    for (Ball* ball : _ball_List) {
        list.push_back(ball->_data);
    }
    return list;
}

void BallOwner::FixedMoveNext() {
    // Movement comes first, so the records below take this step's positions rather than the last
    // step's.
    _thread_Move.Tick();
    for (size_t i = 0; i < _ball_List.size(); ++i) {
        _ball_List[i]->FixedMoveNext();
    }
}

void BallOwner::MoveNext() {
    for (size_t i = 0; i < _ball_List.size(); ++i) {
        _ball_List[i]->MoveNext();
    }
}
