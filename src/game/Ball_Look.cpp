// How a ball looks: its label, size, depth, shadows and the materials of its owner.
#include <string>

#include "game/Ball.h"
#include "game/InGame_Imp.h"
#include "look/MaterialHolder.h"

namespace {
// The disc and trail materials of one chain color.
struct BallMaterials {
    Material* disc;
    Material* trail;
};

// An enemy that could end the game shows the boss color, whatever chain it is in.
BallMaterials MaterialsFor(OwnerType ownerType, int power) {
    switch (ownerType) {
        case OwnerType::PLAYER:
            return {MaterialHolder::_Material_Player(), MaterialHolder::_Material_Trail_Player()};
        case OwnerType::HORIZONTAL:
        case OwnerType::BOSS:
            if (power > InGame_Imp::_PlayerPower()) {
                return {MaterialHolder::_Material_Boss(), MaterialHolder::_Material_Trail_Boss()};
            }
            return {MaterialHolder::_Material_Enemy(), MaterialHolder::_Material_Trail_Enemy()};
        case OwnerType::VERTICAL:
            return {MaterialHolder::_Material_PickUp(), MaterialHolder::_Material_Trail_PickUp()};
    }
    return {nullptr, nullptr};
}
}  // namespace

Material* Ball::GetEndMaterial() const {
    return _owner != nullptr ? MaterialsFor(OwnerTypeOf(), _Power()).disc : nullptr;
}

Material* Ball::GetTrailMaterial() const {
    return _owner != nullptr ? MaterialsFor(OwnerTypeOf(), _Power()).trail : nullptr;
}

void Ball::Refresh_Color() {
    if (_thread_ColorDirector.IsSet()) {
        return;
    }
    AssignEndMaterials();
    _renderer_Model_Shadow->SetSharedMaterial(MaterialHolder::_Material_Ball_Shadow());
    _renderer_Trail_Shadow->SetSharedMaterial(MaterialHolder::_Material_Trail_Shadow());
}

void Ball::AssignEndMaterials() {
    _renderer_Model->SetSharedMaterial(GetEndMaterial());
    _renderer_Trail->SetSharedMaterial(GetTrailMaterial());
}

Color Ball::GetModelColor() {
    return _renderer_Model->material()->color;
}

// The own copy keeps the owner's shape too: a ring that comes or goes with a change of chain
// or of the color set shows at once, not at the end of the blend.
void Ball::SetModelColor(Color color) {
    Material* own = _renderer_Model->material();
    own->color = color;
    if (const Material* end = GetEndMaterial()) {
        own->shader = end->shader;
    }
}

void Ball::Refresh_Scale() {
    if (_thread_ScaleDirector.IsSet()) {
        return;
    }
    WriteLabel();
    SetRadius(InGame_Imp::GetBallRadius_ByPower(_Power()));
}

// The trigger and the trails take the final radius of the power at once, whatever the swell
// shows, so contacts never depend on an animation.
void Ball::SetRadius(float radius) {
    const float finalRadius = InGame_Imp::GetBallRadius_ByPower(_Power());
    _collider->radius = finalRadius;
    const float diameter = 2.0f * radius;
    _transform_Model->localScale = Vector3(diameter, diameter, diameter);
    _transform_TextMesh->localScale = _transform_Model->localScale * 0.1f;
    _transform_Model_Shadow->localScale = _transform_Model->localScale;
    for (TrailRenderer* trail : {_renderer_Trail, _renderer_Trail_Shadow}) {
        trail->startWidth = finalRadius;
        trail->endWidth = 0.0f;
    }
}

// Higher powers sit nearer the viewer; the label half a power step in front of its disc.
void Ball::Refresh_PositionZ() {
    const int power = _Power();
    _transform_Model->localPosition = Vector3(0.0f, 0.0f, InGame_Imp::GetBallModelZ(power));
    _transform_TextMesh->localPosition =
        _transform_Model->localPosition + Vector3(0.0f, 0.0f, 0.5f * InGame_Imp::GetBallZGap());
}

// Read now: a ball keeps the offset of the stage size at which it was last refreshed.
void Ball::Refresh_ShadowPosition() {
    const Vector3 offset = InGame_Imp::_ShadowPositionOffset();
    _transform_Model_Shadow->localPosition = offset + Vector3(0.0f, 0.0f, 0.1f);
    _transform_Trail_Shadow->localPosition = offset + Vector3(0.0f, 0.0f, 0.2f);
}

void Ball::WriteLabel() {
    _textMesh->text = std::to_string(_Power());
    _textMesh->characterSize = LabelCharacterSize(static_cast<int>(_textMesh->text.size()));
}

// In label units the disc is 10 across (the label is scaled by a tenth of the disc); one
// digit stands about 0.9 of the radius tall, and longer numbers shrink so that three digits
// still leave a margin of disc on both sides.
float Ball::LabelCharacterSize(int digitCount) {
    constexpr float sizes[] = {6.6f, 6.2f, 4.8f};
    if (digitCount <= 3) {
        return sizes[digitCount <= 1 ? 0 : digitCount - 1];
    }
    return sizes[2] * 3.0f / static_cast<float>(digitCount);
}
