// Chains made by hand on the small play field of the ball tests, stepped as the host steps
// them: every chain's fixed-step work, then the contact pass. No play manager is involved;
// each chain's callbacks write what happened into one event list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics.h"
#include "game/BallOwner.h"
#include "game/ball/BallWorld.h"
#include "scene/BallOwnerTemplate.h"

class ChainWorld : public BallWorld {
protected:
    struct ChainPlan {
        ChainPlan(OwnerType typeIn, std::vector<int> powersIn, int createIndexIn = 2,
                  TrackIndex trackIn = TrackIndex::HORIZONTAL_CENTER,
                  MoveDirection dirIn = MoveDirection::NONE, std::vector<Vector3> positionsIn = {})
            : type(typeIn),
              powers(std::move(powersIn)),
              createIndex(createIndexIn),
              track(trackIn),
              dir(dirIn),
              positions(std::move(positionsIn)) {}
        OwnerType type;
        std::vector<int> powers;
        int createIndex;
        TrackIndex track;
        MoveDirection dir;
        // Where the balls stand, head first; missing entries stand at the head's place.
        std::vector<Vector3> positions;
    };

    void TearDown() override {
        chains.clear();
        BallWorld::TearDown();
    }

    // A chain from the template, initialised from a record like the play manager's, with every
    // callback reporting into `events`.
    BallOwner* MakeChain(const ChainPlan& plan) {
        const Vector3 head = plan.positions.empty() ? Vector3() : plan.positions.front();
        auto record =
            std::make_shared<BallOwnerData>(plan.type, plan.powers.empty() ? 1 : plan.powers[0],
                                            plan.track, plan.dir, head, plan.createIndex);
        record->_ballData_List.clear();
        for (size_t i = 0; i < plan.powers.size(); ++i) {
            const Vector3 at = i < plan.positions.size() ? plan.positions[i] : head;
            record->_ballData_List.push_back(std::make_shared<BallData>(plan.powers[i], at));
        }
        BallOwner* chain = Instantiate(BallOwnerPrefab())->GetComponent<BallOwner>();
        chain->Initialize(
            record, [this](BallOwner* c) { events.push_back(Name(c) + " headPowerUp"); },
            [this](BallOwner* c) {
                events.push_back(Name(c) + " moveEnd " + DirName(c->_moveDir()));
            },
            [this](BallOwner* c) {
                events.push_back(Name(c) + " mergeFinished " + std::to_string(c->_Score()));
            },
            [this](BallOwner* c) { events.push_back(Name(c) + " die"); });
        chains.push_back(chain);
        return chain;
    }

    // The player chain's end callback, as the play manager's would be given.
    Action<MoveDirection> EndAction(BallOwner* chain) {
        return [this, chain](MoveDirection dir) {
            events.push_back("end " + DirName(dir) + " with moveDir " + DirName(chain->_moveDir()));
        };
    }

    // One fixed step: every chain by index, then the contact pass.
    void FixedStep() {
        for (size_t i = 0; i < chains.size(); ++i) {
            chains[i]->FixedMoveNext();
        }
        Physics::RunContactPass();
    }

    // Fixed steps until the chain's movement task is gone or the limit is hit; the steps run.
    int StepUntilRest(BallOwner* chain, int limit = 1000) {
        int steps = 0;
        while (chain->_thread_Move.IsSet() && steps < limit) {
            FixedStep();
            ++steps;
        }
        return steps;
    }

    static Vector3 At(const Ball* ball) { return ball->_transform->localPosition; }

    static std::string DirName(MoveDirection dir) {
        static const char* const names[] = {"UP", "DOWN", "RIGHT", "LEFT", "NONE"};
        return names[static_cast<int>(dir)];
    }

    std::string Name(const BallOwner* chain) const {
        return "chain" + std::to_string(chain->_CreateIndex());
    }

    std::vector<BallOwner*> chains;
    std::vector<std::string> events;
};
