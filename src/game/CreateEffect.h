// A spawn warning: a translucent band lying along one edge of the field, reaching into it.
// The band's local x axis always points from its edge into the field, so one template serves
// all four edges; its size and place are recomputed from the current stage size on every
// refresh, so it follows a zoom.
#pragma once

#include "engine/math.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "records/GameEnums.h"

class CreateEffect : public Component {
public:
    // Sets the edge, the band's color and turn, and hides it (effect scale 0).
    void Initialize(MoveDirection dir);
    // Places and sizes the band for the effect scale (0..1) and sets its transparency.
    void Refresh(float effectScale, float alpha);

    Vector3 GetCurrentPosition() const;
    Vector3 GetCurrentScale(float effectScale) const;

    // Authored with the template.
    Transform* _transform = nullptr;
    Transform* _transform_Model = nullptr;
    Renderer* _renderer_Model = nullptr;

    MoveDirection _dir = MoveDirection::NONE;

private:
    // The authored root, or this object when the template left it unset.
    Transform& Root() const { return _transform != nullptr ? *_transform : transform(); }
    void SetBandMaterial(Material* material);
    void Place(float effectScale);
};
