/*
 * Lays the row out anew each frame in two passes: the shown buttons are counted first, because a
 * centred row's start depends on that count.
 */
#include "scene/MenuButtonRow.h"

void MenuButtonRow::LateUpdate() {
    int count = 0;
    for (const Transform* button : _buttons) {
        count += button->gameObject().activeSelf() ? 1 : 0;
    }
    const bool keepRight = _besideScore != nullptr && _besideScore->activeSelf();
    int index = 0;
    for (Transform* button : _buttons) {
        if (button->gameObject().activeSelf()) {
            const float x = CentreX(index++, count, keepRight, _rightmostX, _spacing);
            button->localPosition = Vector3(x, _y, 0.0f);
        }
    }
}

float MenuButtonRow::CentreX(int index, int count, bool keepRight, float rightmostX,
                             float spacing) {
    const float fromRight = static_cast<float>(index) * spacing;
    if (keepRight) {
        return rightmostX - fromRight;
    }
    // Half the row's span puts the first button right of centre: three shown at 136 apart land at
    // 136, 0 and -136.
    return static_cast<float>(count - 1) * spacing * 0.5f - fromRight;
}
