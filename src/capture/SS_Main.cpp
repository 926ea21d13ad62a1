// Set-up of the capture scene: the shared resources, the five chains stacked at their start
// places, the four bands at full width, and a camera that shows one stage width of height.
#include "capture/SS_Main.h"

#include <array>
#include <string>

#include "capture/SS_Ball.h"
#include "capture/SS_BallOwner.h"
#include "capture/SS_CreateEffect.h"
#include "engine/log.h"
#include "engine/startstate.h"
#include "look/ColorSet.h"
#include "look/CurveHolder.h"
#include "look/FontHolder.h"
#include "look/MaterialHolder.h"

namespace {
constexpr float kStartScaleRatio = 4.0f;
constexpr float kStartAlphaRatio = 1.0f;

// A chain's start: its slot, type, powers in creation order, and place in stage widths.
struct ChainLayout {
    // A pointer to member, so one table can name the field of the root that receives each built
    // chain.
    SS_BallOwner* SS_Main::*slot;
    OwnerType ownerType;
    std::span<const int> powers;
    float x;
    float y;
};

constexpr std::array kPlayerPowers{40, 28, 20, 16, 8, 6, 4, 2};
constexpr std::array kMoveUpPowers{20, 12, 8, 4, 3, 2, 1};
constexpr std::array kMoveDownPowers{10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
constexpr std::array kMoveLeftPowers{32, 4, 1};
constexpr std::array kMoveRightPowers{16, 12, 8, 4, 2, 1};

// Each chain starts on the stage edge opposite its direction of travel. Offsets count from the
// centre: at level 16 the width is (1.6 + 0.9) * 24 = 60, so the chain for MoveUp starts at (15,
// -30).
const ChainLayout kChains[] = {
    {&SS_Main::_player, OwnerType::PLAYER, kPlayerPowers, 0.0f, -0.5f},
    {&SS_Main::_ballOwner_MoveUp, OwnerType::VERTICAL, kMoveUpPowers, 0.25f, -0.5f},
    {&SS_Main::_ballOwner_MoveDown, OwnerType::VERTICAL, kMoveDownPowers, -0.25f, 0.5f},
    {&SS_Main::_ballOwner_MoveLeft, OwnerType::HORIZONTAL, kMoveLeftPowers, 0.5f, 0.25f},
    {&SS_Main::_ballOwner_MoveRight, OwnerType::HORIZONTAL, kMoveRightPowers, -0.5f, -0.25f},
};

struct EffectSlot {
    SS_CreateEffect* SS_Main::*slot;
    MoveDirection dir;
};

// Made and refreshed in this order.
constexpr EffectSlot kEffects[] = {
    {&SS_Main::_effect_Up, MoveDirection::UP},
    {&SS_Main::_effect_Down, MoveDirection::DOWN},
    {&SS_Main::_effect_Left, MoveDirection::LEFT},
    {&SS_Main::_effect_Right, MoveDirection::RIGHT},
};
}  // namespace

// Clears the shared pointer only while it still names this root, so destroying an older root
// leaves a newer one registered.
SS_Main::~SS_Main() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

// Resources come first: balls fetch their font, colors and materials while they are being built,
// and the camera takes its background from ColorSet.
void SS_Main::Awake() {
    _instance = this;
    Initialize_Resources();
    Build_BallOwners();
    Build_Effects();
    Setup_Camera();
}

// Materials are made from the colors, so the colors come first; the pictures are always
// captioned in English.
void SS_Main::Initialize_Resources() {
    ColorSet::Initialize();
    MaterialHolder::Initialize();
    CurveHolder::Initialize();
    FontHolder::Initialize(SystemLanguage::English);
}

void SS_Main::Build_BallOwners() {
    const float width = _StageWidth_Default();
    for (const ChainLayout& layout : kChains) {
        // The slot stays null when its chain could not be built; the key and fixed-step loops skip
        // null slots.
        this->*layout.slot = Build_BallOwner(layout.ownerType, layout.powers,
                                             Vector3(width * layout.x, width * layout.y, 0.0f));
    }
}

SS_BallOwner* SS_Main::Build_BallOwner(OwnerType ownerType, std::span<const int> powers,
                                       Vector3 position) {
    SS_BallOwner* owner = CreateBallOwner();
    if (owner == nullptr) {
        return nullptr;
    }
    // A ball that cannot be made is left out and the chain is simply shorter. A ball joins the
    // list only after its own set-up, so it cannot yet count as the head when it first picks its
    // colors.
    for (int power : powers) {
        if (SS_Ball* ball = CreateBall(owner, power)) {
            owner->_ball_List.push_back(ball);
        }
    }
    owner->_ownerType = ownerType;
    // The balls took their colors while the chain still had the template's type.
    owner->Refresh_BallColors();
    owner->_thread_Move.Clear();
    // The tables already descend, so the order stays as it is; the sort keeps the head-first rule
    // for a table listed in another order.
    owner->Sort_BallList();
    // The balls all sit at the chain's local origin, so this one position places the whole stack.
    owner->_transform->localPosition = position;
    return owner;
}

void SS_Main::Build_Effects() {
    for (const EffectSlot& effect : kEffects) {
        this->*effect.slot = CreateEffect(effect.dir);
    }
    // Initialize leaves each band at zero thickness; this gives the bands their starting width and
    // alpha.
    ChangeEffectProperty(kStartScaleRatio, kStartAlphaRatio);
}

void SS_Main::Setup_Camera() {
    if (_camera == nullptr) {
        Log::Error("SS_Main has no camera; nothing will be seen.");
        return;
    }
    _camera->backgroundColor = ColorSet::_Color_Background();
    // An orthographic size is half the visible height: 60 / 2 = 30 shows 60 units from bottom to
    // top.
    _camera->orthographicSize = _StageWidth_Default() / 2.0f;
}

template <class T>
T* SS_Main::Spawn(const Prefab& prefab, Transform* parent, const char* what) {
    if (!prefab) {
        Log::Error(std::string("SS_Main has no ") + what + " template.");
        return nullptr;
    }
    GameObject* object = Instantiate(prefab, parent);
    // A failed instantiation and a missing component share one message and one null result.
    T* component = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (component == nullptr) {
        Log::Error(std::string("The ") + what + " template has no " + what + " component.");
        return nullptr;
    }
    // The position is relative to the parent, and is set before activation so that a copy of an
    // inactive template first becomes active in its place.
    object->transform().localPosition = Vector3::zero();
    object->SetActive(true);
    return component;
}

SS_BallOwner* SS_Main::CreateBallOwner() {
    SS_BallOwner* owner = Spawn<SS_BallOwner>(_template_BallOwner, &transform(), "chain");
    // Build_BallOwner and CreateBall use this pointer unchecked, so a template that leaves it
    // unset gets its own object's transform.
    if (owner != nullptr && owner->_transform == nullptr) {
        owner->_transform = &owner->transform();
    }
    return owner;
}

SS_Ball* SS_Main::CreateBall(SS_BallOwner* owner, int power) {
    if (owner == nullptr) {
        return nullptr;
    }
    SS_Ball* ball = Spawn<SS_Ball>(_template_Ball, owner->_transform, "ball");
    if (ball != nullptr) {
        ball->Initialize(owner, power);
    }
    return ball;
}

SS_CreateEffect* SS_Main::CreateEffect(MoveDirection dir) {
    SS_CreateEffect* effect = Spawn<SS_CreateEffect>(_template_Effect, &transform(), "band");
    if (effect != nullptr) {
        effect->Initialize(dir);
    }
    return effect;
}

// The stored values are also the base of the next key step, so they are kept even if a band is
// missing.
void SS_Main::ChangeEffectProperty(float scaleRatio, float alphaRatio) {
    _effectScaleRatio = scaleRatio;
    _effectAlphaRatio = alphaRatio;
    for (const EffectSlot& effect : kEffects) {
        if (SS_CreateEffect* band = this->*effect.slot) {
            band->Refresh(_effectScaleRatio, _effectAlphaRatio);
        }
    }
}

namespace {
// These flags exist only to run the calls during static initialization. Both statics have constant
// initializers, so they already hold 16 and nullptr by then.
[[maybe_unused]] const bool g_levelRegistered = StartState::Keep(SS_Main::_CurrentLevel);
[[maybe_unused]] const bool g_instanceRegistered = StartState::Keep(SS_Main::_instance);
}  // namespace
