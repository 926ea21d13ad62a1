// The capture scene's controls. A chain key sends that chain off for good in its direction
// (pressing it again restarts the move); the band keys step the bands' width factor and alpha
// without bounds, so a band can be thinned away and past that mirrored.
#include "capture/SS_BallOwner.h"
#include "capture/SS_Main.h"
#include "engine/input.h"

namespace {
struct ChainKey {
    KeyCode key;
    SS_BallOwner* SS_Main::*owner;
    Vector3 dir;
};

// Read in this order every frame; the fixed step advances the chains in the same order.
constexpr ChainKey kChainKeys[] = {
    {KeyCode::Space, &SS_Main::_player, Vector3::up()},
    {KeyCode::UpArrow, &SS_Main::_ballOwner_MoveUp, Vector3::up()},
    {KeyCode::DownArrow, &SS_Main::_ballOwner_MoveDown, Vector3::down()},
    {KeyCode::LeftArrow, &SS_Main::_ballOwner_MoveLeft, Vector3::left()},
    {KeyCode::RightArrow, &SS_Main::_ballOwner_MoveRight, Vector3::right()},
};

struct EffectKey {
    KeyCode key;
    float scaleStep;
    float alphaStep;
};

constexpr EffectKey kEffectKeys[] = {
    {KeyCode::U, 0.1f, 0.0f},
    {KeyCode::J, -0.1f, 0.0f},
    {KeyCode::I, 0.0f, 0.05f},
    {KeyCode::K, 0.0f, -0.05f},
};
}  // namespace

void SS_Main::Update() {
    Read_ChainKeys();
    Read_EffectKeys();
}

void SS_Main::Read_ChainKeys() {
    for (const ChainKey& entry : kChainKeys) {
        SS_BallOwner* owner = this->*entry.owner;
        if (Input::GetKeyDown(entry.key) && owner != nullptr) {
            owner->Move(entry.dir);
        }
    }
}

// A step of zero leaves its value exactly as it was.
void SS_Main::Read_EffectKeys() {
    for (const EffectKey& entry : kEffectKeys) {
        if (Input::GetKeyDown(entry.key)) {
            ChangeEffectProperty(_effectScaleRatio + entry.scaleStep,
                                 _effectAlphaRatio + entry.alphaStep);
        }
    }
}

void SS_Main::FixedUpdate() {
    for (const ChainKey& entry : kChainKeys) {
        if (SS_BallOwner* owner = this->*entry.owner) {
            owner->FixedMoveNext();
        }
    }
}
