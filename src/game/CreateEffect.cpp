#include "game/CreateEffect.h"

#include "game/CreateEffectLook.h"
#include "game/InGame_Imp.h"

namespace {
// The band sits just behind the play-field plane, under the balls and the frame.
constexpr float kBandDepth = 0.1f;
// At full effect scale the band reaches a fifth of the stage width into the field.
constexpr float kBandReach = 0.2f;
// The material's alpha is half the animated alpha, so the band peaks at 0.375.
constexpr float kAlphaFactor = 0.5f;
}  // namespace

void CreateEffect::Initialize(MoveDirection dir) {
    _dir = dir;
    const CreateEffectLook look = CreateEffectLook::Of(dir);
    if (look.material != nullptr) {
        SetBandMaterial(look.material);
        Root().localEulerAngles = Vector3(0.0f, 0.0f, look.angle);
    }
    Place(0.0f);
}

void CreateEffect::Refresh(float effectScale, float alpha) {
    Place(effectScale);
    if (_renderer_Model != nullptr) {
        // The band's own copy: the shared material also colors every other warning. Its color
        // is taken afresh, so a band follows a change of the color set at once.
        Material* own = _renderer_Model->material();
        if (const Material* shared = _renderer_Model->sharedMaterial()) {
            own->color = shared->color;
        }
        own->color.a = alpha * kAlphaFactor;
    }
}

Vector3 CreateEffect::GetCurrentPosition() const {
    const float halfWidth = InGame_Imp::_StageWidth_Current() / 2.0f;
    const float halfHeight = InGame_Imp::_StageHeight_Current() / 2.0f;
    switch (_dir) {
        case MoveDirection::UP:
            return {0.0f, halfHeight, kBandDepth};
        case MoveDirection::DOWN:
            return {0.0f, -halfHeight, kBandDepth};
        case MoveDirection::LEFT:
            return {-halfWidth, 0.0f, kBandDepth};
        case MoveDirection::RIGHT:
            return {halfWidth, 0.0f, kBandDepth};
        case MoveDirection::NONE:
            break;
    }
    return Vector3::zero();
}

// In the band's own axes: x is the reach into the field, y the length of its edge.
Vector3 CreateEffect::GetCurrentScale(float effectScale) const {
    const float width = InGame_Imp::_StageWidth_Current();
    const float reach = kBandReach * width * effectScale;
    switch (_dir) {
        case MoveDirection::LEFT:
        case MoveDirection::RIGHT:
            return {reach, InGame_Imp::_StageHeight_Current(), 0.0f};
        case MoveDirection::UP:
        case MoveDirection::DOWN:
            return {reach, width, 0.0f};
        case MoveDirection::NONE:
            break;
    }
    return Vector3::zero();
}

// Reassigning the same material would throw away the band's own copy and make a new one for
// every warning; the copy's color already matches.
void CreateEffect::SetBandMaterial(Material* material) {
    if (_renderer_Model != nullptr && _renderer_Model->sharedMaterial() != material) {
        _renderer_Model->SetSharedMaterial(material);
    }
}

void CreateEffect::Place(float effectScale) {
    Root().localPosition = GetCurrentPosition();
    Root().localScale = GetCurrentScale(effectScale);
}
