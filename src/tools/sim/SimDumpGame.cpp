/*
 * Turns the running game into JSON fields and condenses them into a hash. The contributors reach
 * the play manager, camera and stage through the one in-game controller and test each pointer on
 * the way, so a dump between games gives nulls. GameStateHash runs the game, camera and stage
 * contributors again on an object of its own and digests the text, so a change to their fields,
 * field order or number format changes stateHash too.
 */
#include "tools/sim/SimDumpGame.h"

#include <cstdio>
#include <string>

#include "engine/render.h"
#include "game/Ball.h"
#include "game/BallMergeDirector.h"
#include "game/BallOwner.h"
#include "game/CameraController_Imp.h"
#include "game/GameStateHash.h"
#include "game/InGame_Imp.h"
#include "game/PlayManager.h"
#include "game/Stage.h"
#include "persistence/UserData.h"
#include "records/GameEnumNames.h"

namespace {

const InGame_Imp* Game() {
    return InGame_Imp::_instance;
}

const PlayManager* Manager() {
    return Game() != nullptr ? Game()->_playManager : nullptr;
}

// The state is recognised by comparing its address with the state objects the game owns. GAME_OVER
// is what remains after null, ready and on-play, so a further state would need its own test here.
DumpFields StateName(const InGame_Imp& game) {
    if (game._state == nullptr) {
        return nullptr;
    }
    if (game._state == game._state_Ready.get()) {
        return "READY";
    }
    return game._state == game._state_OnPlay.get() ? "ON_PLAY" : "GAME_OVER";
}

// Keeps the order of the chain's list. The positions are local, so they are relative to the parent
// object and not to the world.
DumpFields BallsJson(const BallOwner& chain) {
    DumpFields balls = DumpFields::array();
    for (const Ball* ball : chain._ball_List) {
        const Vector3 at = ball->transform().localPosition;
        balls.push_back({{"power", ball->_Power()},
                         {"x", SimDump::JsonFloat(at.x)},
                         {"y", SimDump::JsonFloat(at.y)}});
    }
    return balls;
}

// A chain without its data also gives null, because the values below are read only once _data is
// known to be set.
DumpFields ChainJson(const BallOwner* chain) {
    if (chain == nullptr || chain->_data == nullptr) {
        return nullptr;
    }
    return {{"type", GameEnumNames::Of(chain->_ownerType())},
            {"track", GameEnumNames::Of(chain->_TrackIndex())},
            {"dir", GameEnumNames::Of(chain->_moveDir())},
            {"createIndex", chain->_CreateIndex()},
            {"moveDistance", SimDump::JsonFloat(chain->_moveDistance())},
            {"visible", chain->gameObject().activeSelf()},
            {"balls", BallsJson(*chain)}};
}

void DumpChains(const PlayManager* manager, DumpFields& fields) {
    DumpFields enemies = DumpFields::array();
    if (manager != nullptr) {
        for (const BallOwner* enemy : manager->_ballOwner_Enemy_List) {
            // A chain that gives null still takes its place, so the indexes match the manager's
            // list.
            enemies.push_back(ChainJson(enemy));
        }
    }
    fields["moveState"] =
        manager != nullptr ? DumpFields(GameEnumNames::Of(manager->_moveState)) : nullptr;
    fields["createCount"] = manager != nullptr ? DumpFields(manager->_createCount) : nullptr;
    fields["player"] = manager != nullptr ? ChainJson(manager->_ballOwner_Player) : nullptr;
    fields["enemies"] = std::move(enemies);
}

// A missing renderer or material reads as 0, the same as a filter set to 0.
float Gray(const CameraController& cameras) {
    const Material* filter =
        cameras._rtRenderer != nullptr ? cameras._rtRenderer->material() : nullptr;
    return filter != nullptr ? filter->GetFloat("_LuminosityAmount") : 0.0f;
}

// FNV-1a, 64 bits.
uint64_t Digest(const std::string& text) {
    uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        // The cast matters where char is signed: a byte such as 0xE9 would otherwise be
        // sign-extended and flip the upper bits of the hash. The product wraps modulo 2^64, as
        // unsigned arithmetic defines.
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
}
}  // namespace

void DumpGame(const SimContext& /*sim*/, DumpFields& fields) {
    const InGame_Imp* game = Game();
    // The level and the best score are static, so they are printed even without a game.
    fields["level"] = InGame_Imp::_CurrentLevel;
    fields["score"] = game != nullptr ? DumpFields(SimDump::JsonFloat(game->_Score_Current()))
                                      : DumpFields(nullptr);
    fields["best"] = SimDump::JsonFloat(UserData::_Score_Best());
    fields["state"] = game != nullptr ? StateName(*game) : DumpFields(nullptr);
    DumpChains(Manager(), fields);
}

void DumpCamera(const SimContext& /*sim*/, DumpFields& fields) {
    const CameraController_Imp* cameras = Game() != nullptr ? Game()->_camInstance : nullptr;
    if (cameras == nullptr || cameras->_mainCamera == nullptr) {
        fields["camera"] = nullptr;
        return;
    }
    const Camera& main = *cameras->_mainCamera;
    const Vector3 at = main.transform().localPosition;
    fields["camera"] = {{"width", SimDump::JsonFloat(cameras->_currentWidth)},
                        {"orthoSize", SimDump::JsonFloat(main.orthographicSize)},
                        {"x", SimDump::JsonFloat(at.x)},
                        {"y", SimDump::JsonFloat(at.y)},
                        {"gray", SimDump::JsonFloat(Gray(*cameras))}};
}

void DumpStage(const SimContext& /*sim*/, DumpFields& fields) {
    const Stage* stage = Game() != nullptr ? Game()->_stage : nullptr;
    fields["stage"] = stage != nullptr
                          ? DumpFields{{"scale", SimDump::JsonFloat(stage->_currentScaleRatio)},
                                       {"effects", stage->_createEffect_List.size()}}
                          : DumpFields(nullptr);
    // The merge list is static too, so its size is reported even when stage is null.
    fields["merging"] = BallMergeDirector::_mergeBall_List.size();
}

uint64_t GameStateHash(const SimContext& sim) {
    DumpFields state = DumpFields::object();
    DumpGame(sim, state);
    DumpCamera(sim, state);
    DumpStage(sim, state);
    // The object keeps insertion order, so the three calls above must stay in this order for
    // digests to remain comparable.
    return Digest(state.dump());
}

void DumpGameHash(const SimContext& /*sim*/, DumpFields& fields) {
    // Sixteen digits and the terminating zero. Padding keeps the width fixed: 255 gives
    // 00000000000000ff.
    char text[17];
    // Before :: the name means the type with Current(), not the function GameStateHash(sim)
    // defined above.
    std::snprintf(text, sizeof text, "%016llx",
                  static_cast<unsigned long long>(GameStateHash::Current()));
    fields["gameHash"] = text;
}

void DumpStateHash(const SimContext& sim, DumpFields& fields) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx",
                  static_cast<unsigned long long>(GameStateHash(sim)));
    fields["stateHash"] = text;
}
