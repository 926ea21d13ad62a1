// A ball of the capture scene: a disc sized and layered by its power, a trail, and a number
// label that stays hidden, because the pictures show the balls without numbers. Its colors
// follow its chain's type.
#pragma once

#include "engine/render.h"
#include "engine/scene.h"

class SS_BallOwner;

class SS_Ball : public Component {
public:
    // Takes its chain and power, dresses the label and the trail, then sizes, layers and
    // colors itself.
    void Initialize(SS_BallOwner* owner, int power);

    void Refresh_Scale();
    void Refresh_PositionZ();
    // The disc is `radius` across its half; the trail keeps the radius of the power.
    void SetRadius(float radius);
    void Refresh_Color();

    // The disc and trail materials of the chain's type; for a type without its own colors the
    // current ones, and nullptr for a ball without a chain.
    Material* GetEndMaterial() const;
    Material* GetTrailMaterial() const;

    static constexpr float TrailTime = 1.0f;

    SS_BallOwner* _owner = nullptr;
    int _Power = 1;

    // Authored with the template.
    Transform* _transform = nullptr;
    Transform* _transform_Model = nullptr;
    Renderer* _renderer_Model = nullptr;
    Transform* _transform_TextMesh = nullptr;
    TextMesh* _textMesh = nullptr;
    Transform* _transform_Trail = nullptr;
    TrailRenderer* _renderer_Trail = nullptr;
};
