#include "game/PlayManager.h"

#include <utility>

#include "engine/log.h"
#include "game/BallMergeDirector.h"
#include "game/BallOwner.h"
#include "game/InGame_Imp.h"
#include "look/ObjectPool.h"

namespace {
// The player power the balls read: the head of this manager's player chain, 1 without one.
// A named type, so that a manager going away can tell whether the installed source is its own.
struct PlayerPowerOf {
    const PlayManager* manager;
    int operator()() const {
        const BallOwner* player = manager->_ballOwner_Player;
        return player != nullptr ? player->_HeadPower() : 1;
    }
};
}  // namespace

PlayManager::PlayManager() : _random(Random::ForStream("PlayManager")) {}

void PlayManager::SeedRandom(uint64_t gameSeed) {
    _random = Random::ForSeed(gameSeed, "PlayManager");
}

PlayManager::~PlayManager() {
    const auto* source = InGame_Imp::_playerPowerSource.target<PlayerPowerOf>();
    if (source != nullptr && source->manager == this) {
        InGame_Imp::_playerPowerSource = nullptr;
    }
}

void PlayManager::Initialize(Action<float> scoreChange, Action<BallOwner*> bossDie,
                             Action<> gameOver) {
    _callback_ScoreChange = std::move(scoreChange);
    _callback_BossDie = std::move(bossDie);
    _callback_GameOver = std::move(gameOver);
    BallMergeDirector::Initialize();
    InGame_Imp::_playerPowerSource = PlayerPowerOf{this};
}

void PlayManager::Reset(const PlayStatus& status) {
    ClearField();
    _moveState = status._moveState;
    _ballOwner_Player = ObjectPool::GetObject<BallOwner>(_transform);
    if (_ballOwner_Player == nullptr) {
        Log::Error("PlayManager: the pool has no chain; the game has no player.");
    } else {
        _ballOwner_Player->Initialize(
            status._playerData, [this](BallOwner* owner) { Callback_HeadPowerUp(owner); },
            [this](BallOwner* owner) { Callback_MoveEnd(owner); },
            [this](BallOwner* owner) { Callback_MergeFinished(owner); },
            [this](BallOwner* owner) { Callback_Die(owner); });
        _ballOwner_Player->gameObject().SetActive(true);
        ResumeTravel();
    }
    RestoreEnemies(status);
    _createCount = status._createCount;
    _thread_Generate_List.Clear();
    _thread_Generate_Expired_List.Clear();
}

// Flights first (their balls go back to the pool), then the player, then every enemy's balls
// before the enemies themselves.
void PlayManager::ClearField() {
    BallMergeDirector::Reset();
    // A turn end left over from an earlier travel must not end a resumed one.
    _callback_TurnEnd = nullptr;
    if (_ballOwner_Player != nullptr) {
        ReleaseChain(_ballOwner_Player);
        _ballOwner_Player = nullptr;
    }
    for (BallOwner* enemy : _ballOwner_Enemy_List) {
        enemy->ClearChild();
    }
    ObjectPool::PutObjectList<BallOwner>(_ballOwner_Enemy_List);
    _ballOwner_Enemy_List.clear();
    _ballOwner_Boss = nullptr;
}

void PlayManager::ReleaseChain(BallOwner* owner) {
    owner->ClearChild();
    ObjectPool::PutObject<BallOwner>(owner);
}

// A snapshot taken at the start of a travel carries its direction; the travel goes on at once.
// A stored state that cannot be resumed is put to rest, so that the next tap is accepted.
void PlayManager::ResumeTravel() {
    const MoveDirection dir = _ballOwner_Player->_moveDir();
    if (dir == MoveDirection::UP || dir == MoveDirection::DOWN) {
        _ballOwner_Player->Move(dir, PlayerMoveEndAction());
        return;
    }
    if (dir != MoveDirection::NONE) {
        Log::Warning("PlayManager: the stored player travels sideways; it rests instead.");
        _ballOwner_Player->Set_moveDir(MoveDirection::NONE);
    }
    if (_moveState == PlayerMoveState::ON_MOVE) {
        Log::Warning("PlayManager: the stored player is on the move without a travel; it rests.");
        _moveState = PlayerMoveState::STAY_DOWN;
    }
}

void PlayManager::RestoreEnemies(const PlayStatus& status) {
    for (const std::shared_ptr<BallOwnerData>& data : status._enemyData_List) {
        if (data == nullptr) {
            Log::Warning("PlayManager: a stored enemy record is null; it is skipped.");
            continue;
        }
        BallOwner* enemy = CreateEnemy(data);
        if (enemy != nullptr) {
            enemy->PingPongMove(data->_moveDir);
            enemy->gameObject().SetActive(false);
        }
    }
}

BallOwner* PlayManager::CreateEnemy(std::shared_ptr<BallOwnerData> data) {
    BallOwner* enemy = ObjectPool::GetObject<BallOwner>(_transform);
    if (enemy == nullptr) {
        Log::Error("PlayManager: the pool has no chain; an enemy is not created.");
        return nullptr;
    }
    enemy->Initialize(
        std::move(data), nullptr, [this](BallOwner* owner) { Callback_MoveEnd(owner); }, nullptr,
        [this](BallOwner* owner) { Callback_Die(owner); });
    enemy->gameObject().SetActive(true);
    _ballOwner_Enemy_List.push_back(enemy);
    if (enemy->_ownerType() == OwnerType::BOSS) {
        _ballOwner_Boss = enemy;
    }
    return enemy;
}

void PlayManager::GameStart() {
    if (_ballOwner_Player != nullptr) {
        Invoke(_callback_ScoreChange, _ballOwner_Player->_Score());
    }
    for (BallOwner* enemy : _ballOwner_Enemy_List) {
        enemy->gameObject().SetActive(true);
    }
}

void PlayManager::Refresh_ShadowPosition() {}

void PlayManager::FixedMoveNext() {
    if (_ballOwner_Player != nullptr) {
        _ballOwner_Player->FixedMoveNext();
    }
    // By index, reading the length each time: an arrival may spawn chains during the pass.
    for (size_t i = 0; i < _ballOwner_Enemy_List.size(); ++i) {
        _ballOwner_Enemy_List[i]->FixedMoveNext();
    }
    _thread_Generate_List.Tick(_thread_Generate_Expired_List);
}

void PlayManager::MoveNext() {
    if (_ballOwner_Player != nullptr) {
        _ballOwner_Player->MoveNext();
    }
    for (size_t i = 0; i < _ballOwner_Enemy_List.size(); ++i) {
        _ballOwner_Enemy_List[i]->MoveNext();
    }
}
