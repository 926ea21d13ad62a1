// How a spawn-warning band looks on each edge: the pick-up color on the top and bottom edges,
// the enemy color on the sides, and the turn about the depth axis that points the band's x axis
// from its edge into the field. The capture scene's bands look the same as the game's.
#pragma once

#include "engine/render.h"
#include "look/MaterialHolder.h"
#include "records/GameEnums.h"

struct CreateEffectLook {
    Material* material = nullptr;  // none for NONE
    float angle = 0.0f;            // degrees about the depth axis

    static CreateEffectLook Of(MoveDirection dir) {
        switch (dir) {
            case MoveDirection::UP:
                return {MaterialHolder::_Material_CreateEffect_PickUp(), 270.0f};
            case MoveDirection::DOWN:
                return {MaterialHolder::_Material_CreateEffect_PickUp(), 90.0f};
            case MoveDirection::RIGHT:
                return {MaterialHolder::_Material_CreateEffect_Enemy(), 180.0f};
            case MoveDirection::LEFT:
                return {MaterialHolder::_Material_CreateEffect_Enemy(), 0.0f};
            case MoveDirection::NONE:
                break;
        }
        return {};
    }
};
