// The ring an enemy's or the boss's ball wears under the color-blind safe colors, on a picture
// of one outside the field (the title's logo balls): it shows or hides the ring as the colors
// change, so the title tells the chains apart the way the field does.
#pragma once

#include "engine/scene.h"

class ChainRing : public Behaviour {
public:
    GameObject* _ring = nullptr;

    void LateUpdate() override;
};
