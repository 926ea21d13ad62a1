// The row of round menu buttons at the top of the screen, laid out from the buttons that are
// shown, so a hidden one (the pause button outside a game) leaves no gap. Beside the score
// display the row keeps to the top right; without it (title, game over) the row is centred.
#pragma once

#include <vector>

#include "engine/scene.h"

class MenuButtonRow : public Behaviour {
public:
    // Centre height of the row and the distance between neighbouring centres, in layout units.
    float _y = 0.0f;
    float _spacing = 136.0f;
    // The centre of the rightmost button when the row keeps to the right.
    float _rightmostX = 0.0f;
    // The buttons from the right; the object whose being shown keeps the row to the right.
    std::vector<Transform*> _buttons;
    GameObject* _besideScore = nullptr;

    // Places the shown buttons; runs after the frame's updates, so before it is drawn.
    void LateUpdate() override;
    // The x of the button `index` places from the right among `count` shown ones.
    static float CentreX(int index, int count, bool keepRight, float rightmostX, float spacing);
};
