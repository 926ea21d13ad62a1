// A spawn-warning band of the capture scene: a gradient quad lying along one stage edge,
// spanning all of it, whose thickness and alpha the keyboard tunes. The band's local x axis is
// its thickness and y its length; a turn about the depth axis lays it on its edge.
#pragma once

#include "engine/math.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "records/GameEnums.h"

class SS_CreateEffect : public Component {
public:
    // Takes the edge's color and turn, and places the band at zero thickness.
    void Initialize(MoveDirection dir);
    // Places and scales the band for `effectScale` and sets the alpha of its own material.
    void Refresh(float effectScale, float alpha);

    // Half a stage width out along the direction, just behind the balls; the origin for NONE.
    Vector3 GetCurrentPosition() const;
    // (thickness, edge length, 0) before the turn.
    Vector3 GetCurrentScale(float effectScale) const;

    MoveDirection _dir = MoveDirection::NONE;

    // Authored with the template.
    Transform* _transform = nullptr;
    Transform* _transform_Model = nullptr;
    Renderer* _renderer_Model = nullptr;

private:
    void Place(float effectScale);
};
