// A play manager on the small play field of the ball tests: the pools with the ball, chain and
// spawn-warning templates, the merge director, a stage whose warnings the manager raises, and
// upward actions that record what reached them. The boss-die action raises the level as the
// in-game controller does. Fixed steps are driven by hand: the manager's, then the contacts.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics.h"
#include "game/BallOwner.h"
#include "game/CreateEffect.h"
#include "game/LevelScope.h"
#include "game/PlayManager.h"
#include "game/Stage.h"
#include "game/ball/BallWorld.h"
#include "scene/BallOwnerTemplate.h"
#include "scene/StageTemplate.h"

class PlayWorld : public BallWorld {
protected:
    void SetUp() override {
        BallWorld::SetUp();
        auto* pool = Scene::FindObjectOfType<ObjectPool_Imp>();
        pool->_template_BallOwner = {typeid(BallOwner), BallOwnerPrefab()};
        pool->_template_CreateEffect = CreateEffectPoolTemplate();
        ObjectPool::Initialize();
        stage = BuildStage();
        stage->Initialize();
        GameObject* object = GameObject::Create("PlayManager");
        manager = object->AddComponent<PlayManager>();
        manager->_transform = &object->transform();
        manager->Initialize([this](float score) { scores.push_back(score); },
                            [this](BallOwner* boss) { BossDie(boss); }, [this] { ++gameOvers; });
        manager->_callback_CreateEffect = [this](MoveDirection dir) { stage->Direct_Create(dir); };
    }

    void BossDie(BallOwner* boss) {
        deadBosses.push_back(boss);
        InGame_Imp::_CurrentLevel =
            InGame_Imp::_CurrentLevel == 1 ? 4 : InGame_Imp::_CurrentLevel + 4;
    }

    // One host fixed step.
    void FixedStep() {
        manager->FixedMoveNext();
        Physics::RunContactPass();
    }

    // A tap as the in-game controller handles it: ignored during a travel, otherwise the
    // travel distance is reset first.
    bool Tap() {
        if (manager->_moveState == PlayerMoveState::ON_MOVE) {
            return false;
        }
        manager->_ballOwner_Player->ResetDistance();
        return manager->Move_PlayerBall([this] {
            turnEnds.push_back(manager->_moveState);
            enemiesAtTurnEnd.push_back(manager->_ballOwner_Enemy_List.size());
        });
    }

    // Fixed steps until the player rests; the number of steps run.
    int StepUntilRest(int limit = 2000) {
        int steps = 0;
        while (manager->_moveState == PlayerMoveState::ON_MOVE && steps < limit) {
            FixedStep();
            ++steps;
        }
        return steps;
    }

    // A record of a chain [powers...] whose balls all stand at `head`.
    static std::shared_ptr<BallOwnerData> Record(OwnerType type, std::vector<int> powers,
                                                 TrackIndex track, MoveDirection dir, Vector3 head,
                                                 int createIndex) {
        auto record =
            std::make_shared<BallOwnerData>(type, powers.front(), track, dir, head, createIndex);
        record->_ballData_List.clear();
        for (int power : powers) {
            record->_ballData_List.push_back(std::make_shared<BallData>(power, head));
        }
        return record;
    }

    // The snapshot as the in-game controller saves it, copied as a file would hold it.
    PlayStatus Snapshot() const {
        PlayStatus status;
        status._playerData = Copy(*manager->_ballOwner_Player);
        status._enemyData_List.clear();
        for (BallOwner* enemy : manager->_ballOwner_Enemy_List) {
            status._enemyData_List.push_back(Copy(*enemy));
        }
        status._moveState = manager->_moveState;
        status._createCount = manager->_createCount;
        status._currentLevel = InGame_Imp::_CurrentLevel;
        return status;
    }

    static std::shared_ptr<BallOwnerData> Copy(BallOwner& chain) {
        auto record = std::make_shared<BallOwnerData>(*chain._data);
        record->_ballData_List.clear();
        for (const auto& ball : chain.GetBallData_List()) {
            record->_ballData_List.push_back(std::make_shared<BallData>(*ball));
        }
        return record;
    }

    static bool Visible(const BallOwner* chain) { return chain->gameObject().activeSelf(); }

    int VisibleEnemies() const {
        int n = 0;
        for (const BallOwner* enemy : manager->_ballOwner_Enemy_List) {
            n += Visible(enemy) ? 1 : 0;
        }
        return n;
    }

    static Vector3 HeadAt(const BallOwner* chain) {
        return chain->_HeadBall()->_transform->localPosition;
    }

    LevelScope level{1};
    Stage* stage = nullptr;
    PlayManager* manager = nullptr;
    std::vector<float> scores;
    std::vector<BallOwner*> deadBosses;
    int gameOvers = 0;
    std::vector<PlayerMoveState> turnEnds;
    std::vector<size_t> enemiesAtTurnEnd;
};
