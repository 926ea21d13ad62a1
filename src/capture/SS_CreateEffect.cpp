/*
 * Draws a band along one stage edge that thickens and changes its alpha as it is refreshed.
 * Initialize must come first: it stores the direction, fills `_transform` and starts the band at
 * zero thickness. Each Refresh then recomputes position and scale from that direction and the
 * current stage width.
 */
#include "capture/SS_CreateEffect.h"

#include "capture/SS_Main.h"
#include "game/CreateEffectLook.h"

namespace {
constexpr float kBandDepth = 0.1f;
constexpr float kThicknessPerScale = 0.2f;

Vector3 UnitVector(MoveDirection dir) {
    switch (dir) {
        case MoveDirection::UP:
            return Vector3::up();
        case MoveDirection::DOWN:
            return Vector3::down();
        case MoveDirection::LEFT:
            return Vector3::left();
        case MoveDirection::RIGHT:
            return Vector3::right();
        case MoveDirection::NONE:
            break;
    }
    return Vector3::zero();
}
}  // namespace

void SS_CreateEffect::Initialize(MoveDirection dir) {
    _dir = dir;
    if (_transform == nullptr) {
        _transform = &transform();
    }
    const CreateEffectLook look = CreateEffectLook::Of(dir);
    if (look.material != nullptr) {
        _renderer_Model->SetSharedMaterial(look.material);
        _transform->localEulerAngles = Vector3(0.0f, 0.0f, look.angle);
    }
    Place(0.0f);
}

// The band's own copy of its material: the shared one also colors the game's warnings.
void SS_CreateEffect::Refresh(float effectScale, float alpha) {
    Place(effectScale);
    _renderer_Model->material()->color.a = alpha;
}

Vector3 SS_CreateEffect::GetCurrentPosition() const {
    if (_dir == MoveDirection::NONE) {
        return Vector3::zero();
    }
    // Half the width leads from the center to the edge: on a stage 10 wide, UP gives 5 units up.
    return UnitVector(_dir) * SS_Main::_StageWidth_Default() * 0.5f +
           Vector3::forward() * kBandDepth;
}

Vector3 SS_CreateEffect::GetCurrentScale(float effectScale) const {
    const float width = SS_Main::_StageWidth_Default();
    // Thickness lies along x, which the root's turn points across the edge. A width of 10 at scale
    // 0.5 gives 10 * 0.2 * 0.5 = 1 thick and 10 long.
    return {width * kThicknessPerScale * effectScale, width, 0.0f};
}

void SS_CreateEffect::Place(float effectScale) {
    _transform->localPosition = GetCurrentPosition();
    _transform->localScale = GetCurrentScale(effectScale);
}
