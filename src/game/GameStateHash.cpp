/*
 * Folds the running game into one 64-bit number. Of walks the controller, the field, the merging
 * balls, the cameras and the stage in a fixed order, and the Add helpers feed their values to one
 * Digest as whole words. The result depends on the order and number of those words, so adding,
 * dropping or moving a field makes digests stored earlier useless for comparison.
 */
#include "game/GameStateHash.h"

#include <cstring>
#include <string>

#include "engine/render.h"
#include "engine/scene.h"
#include "game/Ball.h"
#include "game/BallMergeDirector.h"
#include "game/BallOwner.h"
#include "game/CameraController_Imp.h"
#include "game/InGame_Imp.h"
#include "game/PlayManager.h"
#include "game/Stage.h"

namespace {
// FNV-1a over 64-bit words, byte by byte in a fixed order: the same on every build.
class Digest {
public:
    // Takes the lowest byte first by shifting, so the machine's own byte order has no effect. The
    // multiplication wraps modulo 2^64, as unsigned arithmetic defines.
    void Word(uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            _hash = (_hash ^ ((value >> (8 * i)) & 0xFF)) * 1099511628211ull;
        }
    }
    void Int(int64_t value) { Word(static_cast<uint64_t>(value)); }
    // Copying the bits keeps 0.0 and -0.0 apart, though they compare equal, and avoids any
    // rounding.
    void Float(float value) {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Word(bits);
    }
    void Position(const Transform& transform) {
        const Vector3 at = transform.localPosition;
        Float(at.x);
        Float(at.y);
        Float(at.z);
    }
    void Stream(const Random& random) {
        for (const uint64_t word : random._State()) {
            Word(word);
        }
    }
    uint64_t value() const { return _hash; }

private:
    uint64_t _hash = 14695981039346656037ull;
};

// Maps the state pointer to a fixed number, since an address can differ from run to run; a state
// that is neither ready nor on play gives 3.
int StateIndex(const InGame_Imp& game) {
    if (game._state == nullptr) {
        return 0;
    }
    if (game._state == game._state_Ready.get()) {
        return 1;
    }
    return game._state == game._state_OnPlay.get() ? 2 : 3;
}

void AddBall(Digest& digest, const Ball& ball) {
    digest.Int(ball._Power());
    digest.Position(ball.transform());
}

void AddChain(Digest& digest, const BallOwner* chain) {
    if (chain == nullptr || chain->_data == nullptr) {
        // A single -1 stands in for a chain that is null or has no data.
        digest.Int(-1);
        return;
    }
    digest.Int(static_cast<int>(chain->_ownerType()));
    digest.Int(static_cast<int>(chain->_TrackIndex()));
    digest.Int(static_cast<int>(chain->_moveDir()));
    digest.Int(chain->_CreateIndex());
    digest.Float(chain->_moveDistance());
    digest.Int(chain->gameObject().activeSelf() ? 1 : 0);
    // The count goes in before the balls, so chains of 2 and 3 balls feed different words from
    // chains of 3 and 2 made of the same balls.
    digest.Int(static_cast<int64_t>(chain->_ball_List.size()));
    for (const Ball* ball : chain->_ball_List) {
        AddBall(digest, *ball);
    }
}

void AddField(Digest& digest, const PlayManager& manager) {
    digest.Int(static_cast<int>(manager._moveState));
    digest.Int(manager._createCount);
    AddChain(digest, manager._ballOwner_Player);
    digest.Int(static_cast<int64_t>(manager._ballOwner_Enemy_List.size()));
    for (const BallOwner* enemy : manager._ballOwner_Enemy_List) {
        AddChain(digest, enemy);
    }
    // The generator's state exposes an extra or missing draw even before it has changed a chain.
    digest.Stream(manager._random);
}

void AddCameras(Digest& digest, const CameraController_Imp& cameras) {
    digest.Float(cameras._currentWidth);
    if (cameras._mainCamera != nullptr) {
        digest.Float(cameras._mainCamera->orthographicSize);
        digest.Position(cameras._mainCamera->transform());
    }
    const Material* filter =
        cameras._rtRenderer != nullptr ? cameras._rtRenderer->material() : nullptr;
    static const std::string kGray =
        "_LuminosityAmount";  // built once: a checkpoint allocates nothing
    digest.Float(filter != nullptr ? filter->GetFloat(kGray) : 0.0f);
    digest.Stream(cameras._Random_Shake());
}
}  // namespace

uint64_t GameStateHash::Of(const InGame_Imp* game) {
    Digest digest;
    if (game == nullptr) {
        // No word has been added yet, so this is the hash's starting value.
        return digest.value();
    }
    digest.Int(InGame_Imp::_CurrentLevel);
    digest.Float(game->_Score_Current());
    digest.Int(StateIndex(*game));
    if (game->_playManager != nullptr) {
        AddField(digest, *game->_playManager);
    }
    digest.Int(static_cast<int64_t>(BallMergeDirector::_mergeBall_List.size()));
    for (const Ball* ball : BallMergeDirector::_mergeBall_List) {
        AddBall(digest, *ball);
    }
    if (game->_camInstance != nullptr) {
        AddCameras(digest, *game->_camInstance);
    }
    if (game->_stage != nullptr) {
        digest.Float(game->_stage->_currentScaleRatio);
        // Warnings count by number only; their edges and sizes are not digested.
        digest.Int(static_cast<int64_t>(game->_stage->_createEffect_List.size()));
    }
    return digest.value();
}

uint64_t GameStateHash::Current() {
    return Of(InGame_Imp::_instance);
}
