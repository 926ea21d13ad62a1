// Where new chains come from. When the player or the boss reaches an end of its track, and
// the level and the balance of power allow it, one new chain per ball of the arriving chain
// enters from that end and travels back across the field on a side track chosen at random.
// They are made hidden and shown one per fixed step. An eaten boss is replaced at once.
#include <algorithm>
#include <memory>
#include <utility>

#include "game/BallOwner.h"
#include "game/InGame_Imp.h"
#include "game/PlayManager.h"

namespace {
bool IsVertical(MoveDirection dir) {
    return dir == MoveDirection::UP || dir == MoveDirection::DOWN;
}

bool IsHorizontal(MoveDirection dir) {
    return dir == MoveDirection::LEFT || dir == MoveDirection::RIGHT;
}

// The head of a ball of radius r just inside the field edge it enters from.
Vector3 EntryPosition(MoveDirection dir, float r) {
    const float h = InGame_Imp::_StageHeight_Current();
    const float w = InGame_Imp::_StageWidth_Current();
    switch (dir) {
        case MoveDirection::UP:
            return {0.0f, r - h / 2.0f};
        case MoveDirection::DOWN:
            return {0.0f, h / 2.0f - r};
        case MoveDirection::RIGHT:
            return {r - w / 2.0f, 0.0f};
        case MoveDirection::LEFT:
            return {w / 2.0f - r, 0.0f};
        case MoveDirection::NONE:
            break;
    }
    return {};
}

// The track fixes the coordinate across the direction of travel.
Vector3 OnTrack(Vector3 position, TrackIndex track) {
    switch (track) {
        case TrackIndex::VERTICAL_LEFT:
            position.x = InGame_Imp::_VerticalLine_Left_X_Current();
            break;
        case TrackIndex::VERTICAL_CENTER:
            position.x = 0.0f;
            break;
        case TrackIndex::VERTICAL_RIGHT:
            position.x = InGame_Imp::_VerticalLine_Right_X_Current();
            break;
        case TrackIndex::HORIZONTAL_DOWN:
            position.y = InGame_Imp::_HorizontalLine_Down_Y_Current();
            break;
        case TrackIndex::HORIZONTAL_CENTER:
            position.y = 0.0f;
            break;
        case TrackIndex::HORIZONTAL_UP:
            position.y = InGame_Imp::_HorizontalLine_Up_Y_Current();
            break;
    }
    return position;
}
}  // namespace

void PlayManager::Callback_MoveEnd(BallOwner* owner) {
    if (InGame_Imp::_CurrentLevel == 1 || !SpawnAllowed()) {
        return;
    }
    // Appended before this step's pass over the task list, so the first new chain shows in
    // the very step of the arrival.
    _thread_Generate_List.Add(Thread_ActivateEnemy(Spawn(owner), owner->_moveDir()));
}

// Only while the boss is stronger than the player's head: a player who has caught up with the
// boss has nothing new to fear or to eat. Without a boss or a player nothing is spawned.
bool PlayManager::SpawnAllowed() const {
    return _ballOwner_Player != nullptr && _ballOwner_Boss != nullptr &&
           _ballOwner_Player->_HeadPower() < _ballOwner_Boss->_HeadPower();
}

// One hidden chain per ball of the arriving chain, then the warning at the edge it reached.
// For each chain the power is drawn before its side track.
std::vector<BallOwner*> PlayManager::Spawn(BallOwner* arriving) {
    std::vector<BallOwner*> spawned;
    BallOwner* (PlayManager::*generate)(BallOwner*, int) = nullptr;
    if (arriving == _ballOwner_Player) {
        generate = &PlayManager::Generate_Vertial;
    } else if (arriving == _ballOwner_Boss) {
        generate = &PlayManager::Generate_Horizontal;
    } else {
        return spawned;
    }
    const size_t count = arriving->_ball_List.size();
    for (size_t i = 0; i < count; ++i) {
        const int power = GetRandomPower(_ballOwner_Boss->_HeadPower());
        if (BallOwner* chain = (this->*generate)(arriving, power)) {
            chain->gameObject().SetActive(false);
            spawned.push_back(chain);
        }
    }
    Invoke(_callback_CreateEffect, arriving->_moveDir());
    return spawned;
}

int PlayManager::GetRandomPower(int /*maxPower*/) {
    const int steps = std::max(InGame_Imp::_CurrentLevel / 4, 1);
    const int r = _random.Range(1, steps + 1);
    return std::max(4 * r - 4, 1);
}

BallOwner* PlayManager::Generate_Vertial(BallOwner* owner, int power) {
    const float d = _random.Value();
    const MoveDirection arrived = owner->_moveDir();
    if (!IsVertical(arrived)) {
        return nullptr;
    }
    const TrackIndex track = d < 0.5f ? TrackIndex::VERTICAL_LEFT : TrackIndex::VERTICAL_RIGHT;
    return GenerateNewEnemy(OwnerType::VERTICAL, track, Opposite(arrived), power);
}

BallOwner* PlayManager::Generate_Horizontal(BallOwner* owner, int power) {
    const float d = _random.Value();
    const MoveDirection arrived = owner->_moveDir();
    if (!IsHorizontal(arrived)) {
        return nullptr;
    }
    const TrackIndex track = d < 0.5f ? TrackIndex::HORIZONTAL_DOWN : TrackIndex::HORIZONTAL_UP;
    return GenerateNewEnemy(OwnerType::HORIZONTAL, track, Opposite(arrived), power);
}

BallOwner* PlayManager::GenerateNewEnemy(OwnerType ownerType, TrackIndex trackIndex,
                                         MoveDirection direction, int power) {
    const float r = InGame_Imp::GetBallRadius_ByPower(power);
    const Vector3 position = OnTrack(EntryPosition(direction, r), trackIndex);
    auto data = std::make_shared<BallOwnerData>(ownerType, power, trackIndex, direction, position,
                                                _createCount);
    ++_createCount;
    return CreateEnemy(std::move(data));
}

Task PlayManager::Thread_ActivateEnemy(std::vector<BallOwner*> ownerList,
                                       MoveDirection /*direction*/) {
    for (BallOwner* owner : ownerList) {
        owner->gameObject().SetActive(true);
        owner->PingPongMove(owner->_moveDir());
        co_yield 0;
    }
}

// The next boss is as strong as the level its death has just raised, and enters from the
// right end of the centre track.
void PlayManager::ReplaceBoss() {
    _ballOwner_Boss = nullptr;
    BallOwner* boss = GenerateNewEnemy(OwnerType::BOSS, TrackIndex::HORIZONTAL_CENTER,
                                       MoveDirection::LEFT, InGame_Imp::_CurrentLevel);
    if (boss != nullptr) {
        boss->PingPongMove(MoveDirection::LEFT);
    }
}
