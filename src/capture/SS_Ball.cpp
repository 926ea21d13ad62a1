#include "capture/SS_Ball.h"

#include <optional>
#include <string>

#include "capture/SS_BallOwner.h"
#include "capture/SS_Main.h"
#include "look/ColorSet.h"
#include "look/FontHolder.h"
#include "look/MaterialHolder.h"

namespace {
// The disc and trail materials of one chain color.
struct BallMaterials {
    Material* disc;
    Material* trail;
};

BallMaterials PlayerMaterials() {
    return {MaterialHolder::_Material_Player(), MaterialHolder::_Material_Trail_Player()};
}
BallMaterials BossMaterials() {
    return {MaterialHolder::_Material_Boss(), MaterialHolder::_Material_Trail_Boss()};
}
BallMaterials EnemyMaterials() {
    return {MaterialHolder::_Material_Enemy(), MaterialHolder::_Material_Trail_Enemy()};
}
BallMaterials PickUpMaterials() {
    return {MaterialHolder::_Material_PickUp(), MaterialHolder::_Material_Trail_PickUp()};
}

// The boss chain's head alone wears the boss color; its body looks like an enemy. Nothing
// for a type without colors of its own.
std::optional<BallMaterials> MaterialsFor(OwnerType ownerType, bool isHead) {
    switch (ownerType) {
        case OwnerType::PLAYER:
            return PlayerMaterials();
        case OwnerType::BOSS:
            return isHead ? BossMaterials() : EnemyMaterials();
        case OwnerType::HORIZONTAL:
            return EnemyMaterials();
        case OwnerType::VERTICAL:
            return PickUpMaterials();
    }
    return std::nullopt;
}

// One of the ball's two materials: none without a chain, the current one for a type
// without colors.
Material* Choose(const SS_Ball& ball, Material* BallMaterials::*part, const Renderer& current) {
    if (ball._owner == nullptr) {
        return nullptr;
    }
    const bool isHead = ball._owner->_HeadBall() == &ball;
    const std::optional<BallMaterials> materials = MaterialsFor(ball._owner->_ownerType, isHead);
    return materials ? (*materials).*part : current.sharedMaterial();
}
}  // namespace

void SS_Ball::Initialize(SS_BallOwner* owner, int power) {
    _owner = owner;
    _Power = power;
    if (_transform == nullptr) {
        _transform = &transform();
    }
    // Fonts carry no material in this seam: a text mesh draws its glyphs from its font.
    _textMesh->font = FontHolder::GetFont();
    _textMesh->color = ColorSet::_Color_TextWhite();
    _textMesh->enabled = false;
    _renderer_Trail->SetTime(TrailTime);
    Refresh_Scale();
    Refresh_PositionZ();
    Refresh_Color();
}

void SS_Ball::Refresh_Scale() {
    _textMesh->text = std::to_string(_Power);
    SetRadius(SS_Main::GetBallRadius_ByPower(_Power));
}

void SS_Ball::SetRadius(float radius) {
    const float diameter = 2.0f * radius;
    _transform_Model->localScale = Vector3(diameter, diameter, diameter);
    _transform_TextMesh->localScale = _transform_Model->localScale * 0.1f;
    _renderer_Trail->startWidth = SS_Main::GetBallRadius_ByPower(_Power);
    _renderer_Trail->endWidth = 0.0f;
}

// The label stands half a power step in front of its disc.
void SS_Ball::Refresh_PositionZ() {
    _transform_Model->localPosition = Vector3(0.0f, 0.0f, SS_Main::GetBallModelZ(_Power));
    _transform_TextMesh->localPosition =
        _transform_Model->localPosition + Vector3(0.0f, 0.0f, SS_Main::GetBallZGap() * 0.5f);
}

void SS_Ball::Refresh_Color() {
    _renderer_Model->SetSharedMaterial(GetEndMaterial());
    _renderer_Trail->SetSharedMaterial(GetTrailMaterial());
}

Material* SS_Ball::GetEndMaterial() const {
    return Choose(*this, &BallMaterials::disc, *_renderer_Model);
}

Material* SS_Ball::GetTrailMaterial() const {
    return Choose(*this, &BallMaterials::trail, *_renderer_Trail);
}
